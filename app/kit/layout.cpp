#include "layout.h"

#include <QApplication>
#include <QStyleFactory>

namespace kit {

QFont layoutFont(double points, bool bold, bool italic)
{
    QFont font(QString::fromUtf16(layoutFamily));
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont defaultFont()
{
    return layoutFont(9.0);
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
