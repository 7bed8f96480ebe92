#pragma once
#include <QColor>
#include <QPushButton>

namespace kit {

// A push button whose caption wraps inside it, centred, the way the layout's buttons show
// "べるね" over "ＤＡＴＡ". Enter and Return click it when it has the focus, as Space does.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrappingButton(const QString& caption, QWidget* parent = nullptr);

    // A face colour of its own instead of the style's (END is white).
    void setFaceColour(const QColor& colour);
    QColor faceColour() const { return face_; }

    // Where the caption is drawn.
    QRect captionRect() const;
    static constexpr int captionFlags = Qt::TextWordWrap | Qt::AlignCenter;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor face_;
};

}  // namespace kit
