/*
 * Gives the GUI tests their measuring tools. Text is measured in two independent ways:
 * wrappedLines() asks Qt's layout engine where lines break, while inkRect() paints the text and
 * scans the pixels. Neither needs a window, but both need a running GUI application and the font a
 * control really uses.
 */
#include "look.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>

#include "layout.h"

namespace look {

void install()
{
    kit::installLayoutFont();
    kit::installLayoutStyle();
}

QRect twips(int x, int y, int width, int height)
{
    // One pixel is 15 twips, and integer division drops the remainder: 100 twips give 6 pixels.
    return QRect(x / 15, y / 15, width / 15, height / 15);
}

QStringList wrappedLines(const QFont& font, int width, const QString& text)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // The width must be set before the line's start and length are read, since it decides where
    // the line breaks.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString piece = text.mid(line.textStart(), line.textLength());
        while (!piece.isEmpty() && piece.back().isSpace())
            piece.chop(1);
        lines << piece;
    }
    layout.endLayout();
    return lines;
}

QRect inkRect(const QFont& font, const QSize& box, int flags, const QString& text)
{
    // Room on every side, so a text that spills over its box still lands in the picture.
    const int margin = 100;
    QImage image(box + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // Unclipped, so whatever does not fit shows outside the box.
        painter.drawText(QRect(QPoint(margin, margin), box), flags | Qt::TextDontClip, text);
    }
    // Starts null; uniting a null rectangle with a pixel gives that pixel, so it stays null
    // without ink.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qGray(row[x]) < 128)  // at least half covered: antialiasing fringes are no ink
                ink |= QRect(x - margin, y - margin, 1, 1);
    }
    return ink;
}

QImage render(QWidget* widget, const QString& fileName)
{
    const QImage image = widget->grab().toImage();
    image.save(QDir(QCoreApplication::applicationDirPath()).filePath(fileName));
    return image;
}

}  // namespace look
