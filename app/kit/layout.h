#pragma once
#include <QColor>
#include <QFont>
#include <QRect>

class QWidget;

// The windows are laid out in twips, with colours stored as &H00BBGGRR& and fonts sized in
// points; these turn the layout's numbers into Qt's.
namespace kit {

// 15 twips make one pixel.
constexpr int px(int twips) { return twips / 15; }
constexpr QRect twipsRect(int x, int y, int width, int height)
{
    return QRect(px(x), px(y), px(width), px(height));
}

// A colour as the layout stores it: &H00BBGGRR&, blue in the high byte.
inline QColor layoutColour(unsigned bbggrr)
{
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

// The family every control of the layout names.
inline constexpr char16_t layoutFamily[] = u"ＭＳ Ｐゴシック";

// The layout font at a point size, taken at 96 dots per inch and set as a pixel size, so a
// window looks the same whatever the screen's resolution: 9 pt is 12 px, 15.75 pt 21 px.
QFont layoutFont(double points, bool bold = false, bool italic = false);

// The window font of both forms: 9 pt, regular.
QFont defaultFont();

// Maps the layout's family onto IPA P Gothic, which has the same metrics and every glyph the
// captions use. Call once, before the first window is made.
void installLayoutFont();

// The frame both windows have: a title bar with the system menu, minimise and close buttons.
inline constexpr Qt::WindowFlags windowFrame = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// Gives a window of the layout its name, caption, inner area (fixed in size), window font
// and background colour.
void setUpWindow(QWidget* window, const QString& name, const QString& caption, const QRect& innerArea,
                 const QColor& background);

// The Fusion style, so both windows are drawn the same on every desktop.
void installLayoutStyle();

}  // namespace kit
