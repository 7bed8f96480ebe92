#include "ico_writer.h"

#include <QtEndian>

namespace {

void put16(QByteArray &out, quint16 v)
{
    char bytes[2];
    qToLittleEndian(v, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char bytes[4];
    qToLittleEndian(v, bytes);
    out.append(bytes, 4);
}

} // namespace

QByteArray icoFromIndexed(const QImage &image)
{
    Q_ASSERT(image.format() == QImage::Format_Indexed8 && image.colorCount() <= 16);
    const int w = image.width(), h = image.height();
    const int xorStride = ((w * 4 + 31) / 32) * 4; // 4 bits a pixel, rows padded to 32 bits
    const int andStride = ((w + 31) / 32) * 4;     // 1 bit a pixel
    const quint32 imageBytes = 40 + 16 * 4 + quint32(xorStride * h + andStride * h);

    QByteArray out;
    // ICONDIR
    put16(out, 0);
    put16(out, 1); // type: icon
    put16(out, 1); // one image
    // ICONDIRENTRY
    out.append(char(w >= 256 ? 0 : w));
    out.append(char(h >= 256 ? 0 : h));
    out.append(char(16)); // colours in the palette
    out.append(char(0));
    put16(out, 1);        // planes
    put16(out, 4);        // bits a pixel
    put32(out, imageBytes);
    put32(out, 6 + 16);   // the image follows the directory
    // BITMAPINFOHEADER; the height counts the XOR and the AND bitmap together
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(h * 2));
    put16(out, 1);
    put16(out, 4);
    put32(out, 0); // BI_RGB
    put32(out, quint32(xorStride * h + andStride * h));
    put32(out, 0);
    put32(out, 0);
    put32(out, 16);
    put32(out, 0);
    // Palette as RGBQUAD (blue, green, red, 0); transparent entries are written black.
    const QList<QRgb> colours = image.colorTable();
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < colours.size() && qAlpha(colours[i]) >= 128 ? colours[i] : 0;
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    auto transparent = [&](int x, int y) {
        const int index = image.pixelIndex(x, y);
        return qAlpha(colours.value(index)) < 128;
    };
    // XOR bitmap, bottom row first, two pixels a byte, the left one in the high nibble.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(xorStride, '\0');
        for (int x = 0; x < w; ++x) {
            const int index = transparent(x, y) ? 0 : image.pixelIndex(x, y);
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.append(row);
    }
    // AND mask, bottom row first: a set bit lets the desktop show through.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(andStride, '\0');
        for (int x = 0; x < w; ++x)
            if (transparent(x, y)) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}
