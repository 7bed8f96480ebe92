/*
 * Draws a push button in layers so that its caption can wrap: the style's bevel without text, the
 * face colour if one is set, the caption, then the focus frame. The last two share captionRect, so
 * the frame surrounds the area the caption is laid out in. Key handling adds Enter and Return to
 * what QPushButton already does.
 */
#include "wrapping_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kit {

WrappingButton::WrappingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
}

void WrappingButton::setFaceColour(const QColor& colour)
{
    face_ = colour;
    update();
}

QRect WrappingButton::captionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Clears only the option's copy; text() still holds the caption for drawItemText below.
    option.text.clear();
    // Show which button Enter presses from the start, not only after the Tab key was used.
    if (option.state & QStyle::State_HasFocus)
        option.state |= QStyle::State_KeyboardFocusChange;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    if (face_.isValid()) {
        // Keep the style's frame and paint the face in its own colour.
        const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);
        // The inset leaves 2 px of the bevel on each side, so a 100 by 40 button gets a 96 by 36
        // face.
        painter.fillRect(rect().adjusted(2, 2, -2, -2), down ? face_.darker(110) : face_);
    }

    const QRect textRect = captionRect();
    painter.drawItemText(textRect, captionFlags, option.palette, isEnabled(), text(),
                         QPalette::ButtonText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies just the common base part, which brings over the state and palette; the rect is
        // replaced next.
        focus.QStyleOption::operator=(option);
        focus.rect = textRect;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void WrappingButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A key held down clicks once; its repeats are swallowed here and do not reach
        // QPushButton.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace kit
