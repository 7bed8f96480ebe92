/*
 * Makes the layout's labels out of plain QLabel settings; setOpaque can later fill the background
 * that addLabel leaves transparent.
 */
#include "layout_label.h"

namespace kit {

QLabel* addLabel(QWidget* parent, const char* name, const QRect& place, const QString& caption,
                 const QColor& textColour, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Without this QLabel guesses the format and may read a caption that looks like HTML as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(place);
    label->setFont(font);
    label->setText(caption);
    // A default-constructed QColor is invalid, so passing QColor() leaves the palette alone.
    if (textColour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, textColour);
        label->setPalette(palette);
    }
    return label;
}

void setOpaque(QLabel* label, const QColor& background)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

}  // namespace kit
