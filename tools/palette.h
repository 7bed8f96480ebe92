#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

// Reduces a true-colour picture to a palette picture.
namespace palette {

// Chooses up to maxColours colours that represent the opaque pixels of the image well:
// median cut over the colour histogram, refined by a few rounds of k-means.
QList<QRgb> choose(const QImage &image, int maxColours);

// Maps every pixel to the nearest palette entry. With dither, the rounding error is
// spread to the neighbours (Floyd–Steinberg, serpentine), which keeps gradients smooth.
QImage apply(const QImage &image, const QList<QRgb> &colours, bool dither);

} // namespace palette
