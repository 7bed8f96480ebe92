// Bakes the program's pictures from their SVG sources at build time.
//
//   bake_picture picture SOURCE.svg OUT.bmp [--base BASE.svg] [--preview OUT.png]
//       200 × 313, 8 bits a pixel with a 256-colour palette. With --base, SOURCE is an
//       overlay whose named groups replace the same groups of BASE (see svg_overlay.h).
//   bake_picture icon SOURCE.svg OUT.png OUT.ico [--preview OUT.png]
//       32 × 32 in 16 colours, one of them transparent.
//
// --preview writes the result enlarged on the main window's dark red, for looking at.

#include "ico_writer.h"
#include "palette.h"
#include "svg_overlay.h"

#include <QFile>
#include <QHash>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr QSize pictureSize(200, 313);
constexpr QSize iconSize(32, 32);

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "bake_picture: %s\n", qPrintable(message));
    std::exit(1);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail("cannot read " + path);
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) fail("cannot write " + path);
}

QImage render(const QByteArray &svg, QSize size, const QString &name)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) fail(name + " is not a valid SVG");
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

void writePreview(const QImage &image, const QString &path)
{
    const int scale = image.width() < 64 ? 8 : 2;
    const int margin = 16;
    QImage sheet(image.width() * scale + 2 * margin, image.height() * scale + 2 * margin, QImage::Format_RGB32);
    sheet.fill(QColor(0x80, 0, 0));
    QPainter painter(&sheet);
    painter.drawImage(QRect(margin, margin, image.width() * scale, image.height() * scale),
                      image.convertToFormat(QImage::Format_ARGB32));
    painter.end();
    if (!sheet.save(path)) fail("cannot write " + path);
}

// A character picture: every pixel opaque, up to 256 colours, diffused so the gradients stay smooth.
QImage bakePicture(const QByteArray &svg, const QString &name)
{
    QImage flat(pictureSize, QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, render(svg, pictureSize, name));
    painter.end();
    QList<QRgb> colours = palette::choose(flat, 256);
    QImage indexed = palette::apply(flat, colours, true);
    // The table always has 256 entries, so readers see a full 8-bit palette.
    while (colours.size() < 256) colours.append(qRgb(0, 0, 0));
    indexed.setColorTable(colours);
    return indexed;
}

// Shrinks by a whole factor, giving each pixel the colour that covers most of its block.
// Unlike averaging, this keeps the drawing's own flat colours and crisp one-pixel lines.
QImage shrinkByMajority(const QImage &big, int factor)
{
    QImage small(big.width() / factor, big.height() / factor, QImage::Format_ARGB32);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            QHash<QRgb, int> votes;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb c = big.pixel(x * factor + dx, y * factor + dy);
                    ++votes[qAlpha(c) < 128 ? 0u : (c | 0xff000000u)];
                }
            QRgb best = 0;
            int bestVotes = -1;
            for (auto it = votes.cbegin(); it != votes.cend(); ++it)
                if (it.value() > bestVotes || (it.value() == bestVotes && it.key() < best))
                    best = it.key(), bestVotes = it.value();
            small.setPixel(x, y, best);
        }
    return small;
}

// The icon: 15 colours and one transparent, no dithering. At 32 pixels and 16 colours,
// blended edge colours would crowd out the small dark details, so the drawing is rendered
// large and shrunk by majority rather than antialiased.
QImage bakeIcon(const QByteArray &svg, const QString &name)
{
    constexpr int factor = 8;
    const QImage argb = shrinkByMajority(
        render(svg, iconSize * factor, name).convertToFormat(QImage::Format_ARGB32), factor);
    const QList<QRgb> opaque = palette::choose(argb, 15);
    QImage indexed = palette::apply(argb, opaque, false);
    QList<QRgb> colours = opaque;
    const int clear = int(colours.size());
    colours.append(qRgba(0, 0, 0, 0));
    indexed.setColorTable(colours);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) < 128) indexed.setPixel(x, y, uint(clear));
    return indexed;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    auto option = [&args](const QString &name) {
        const qsizetype at = args.indexOf(name);
        if (at < 0) return QString();
        if (at + 1 >= args.size()) fail(name + " needs a value");
        const QString value = args.at(at + 1);
        args.remove(at, 2);
        return value;
    };
    const QString base = option("--base");
    const QString preview = option("--preview");

    if (args.size() == 3 && args[0] == "picture") {
        QByteArray svg = readFile(args[1]);
        if (!base.isEmpty()) {
            QString error;
            svg = overlaySvg(readFile(base), svg, &error);
            if (svg.isEmpty()) fail(args[1] + " over " + base + ": " + error);
        }
        const QImage picture = bakePicture(svg, args[1]);
        if (!picture.save(args[2], "BMP")) fail("cannot write " + args[2]);
        if (!preview.isEmpty()) writePreview(picture, preview);
        return 0;
    }
    if (args.size() == 4 && args[0] == "icon") {
        const QImage icon = bakeIcon(readFile(args[1]), args[1]);
        if (!icon.save(args[2], "PNG")) fail("cannot write " + args[2]);
        writeFile(args[3], icoFromIndexed(icon));
        if (!preview.isEmpty()) writePreview(icon, preview);
        return 0;
    }
    fail("usage: bake_picture picture SOURCE.svg OUT.bmp [--base BASE.svg] [--preview OUT.png]\n"
         "       bake_picture icon SOURCE.svg OUT.png OUT.ico [--preview OUT.png]");
}
