/*
 * Turns the layout's fonts, window settings and style into Qt calls. The two install functions run
 * once at program start, before a window exists; setUpWindow then prepares each window it is
 * given.
 */
#include "layout.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

namespace kit {

QFont layoutFont(double points, bool bold, bool italic)
{
    QFont font(QString::fromUtf16(layoutFamily));
    // 10 pt gives 13.33, which qRound makes 13 px.
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont defaultFont()
{
    return layoutFont(9.0);
}

void setUpWindow(QWidget* window, const QString& name, const QString& caption, const QRect& innerArea,
                 const QColor& background)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setGeometry(innerArea);
    // Fixes the size at the inner area just set, so the user cannot resize the window.
    window->setFixedSize(innerArea.size());
    window->setFont(defaultFont());
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, background);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void installLayoutFont()
{
    QFont::insertSubstitution(QString::fromUtf16(layoutFamily), QStringLiteral("IPAPGothic"));
}

void installLayoutStyle()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace kit
