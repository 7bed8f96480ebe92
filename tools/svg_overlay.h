#pragma once

#include <QByteArray>
#include <QString>

// Lays an overlay SVG over a base SVG: every element of the overlay that has an id
// replaces the base's element with the same id, and everything else of the base stays.
// This lets one picture share all of another's drawing but a few named groups.
// Returns an empty array and sets error when an id is missing from the base.
QByteArray overlaySvg(const QByteArray &base, const QByteArray &overlay, QString *error);
