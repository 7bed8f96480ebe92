#pragma once
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// What the GUI tests share: the program's look, and what a text looks like once drawn.
namespace look {

// The layout font and style, as the program installs them at start.
void install();

// A rectangle given in twips, in pixels.
QRect twips(int x, int y, int width, int height);

// The lines a text breaks into when wrapped at width, without their trailing blanks.
QStringList wrappedLines(const QFont& font, int width, const QString& text);

// Draws text into box with flags and returns where ink landed, relative to box's top-left
// corner; a text that fits lies inside QRect(QPoint(), box.size()). Null when nothing shows.
// Pixels less than half covered are not counted: a glyph whose top reaches just above the
// font's rounded ascent leaves only a faint fringe there.
QRect inkRect(const QFont& font, const QSize& box, int flags, const QString& text);

// Saves a picture of the widget next to the test program, for a person to look at.
QImage render(QWidget* widget, const QString& fileName);

}  // namespace look
