#pragma once

#include <QByteArray>
#include <QImage>

// Writes a Windows icon file holding one 16-colour image: the image must be
// Format_Indexed8 with at most 16 colours; entries with alpha below 128 are transparent
// and go into the AND mask.
QByteArray icoFromIndexed(const QImage &image);
