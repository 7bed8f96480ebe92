#pragma once
#include <QColor>
#include <QFont>
#include <QLabel>

namespace kit {

// A label as the layout draws them: transparent, caption from the top-left corner, wrapped
// within its width and cut off at its height, never resized to its text. An invalid colour
// keeps the platform's label text colour.
QLabel* addLabel(QWidget* parent, const char* name, const QRect& place, const QString& caption,
                 const QColor& textColour, const QFont& font);

// Gives a label an opaque background of its own.
void setOpaque(QLabel* label, const QColor& background);

// The flags a label draws its caption with.
inline constexpr int labelFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace kit
