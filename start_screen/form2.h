#pragma once
#include <QWidget>

namespace kit {
class WrappingButton;
}

// The start screen: what the program is, who made it, how to use it, and the start button.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);

    kit::WrappingButton* startButton() const { return start_; }

signals:
    void startClicked();  // Command1

private:
    kit::WrappingButton* start_ = nullptr;
};
