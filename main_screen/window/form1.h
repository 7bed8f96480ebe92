#pragma once
#include <QWidget>
#include <array>

#include "core/ids.h"
#include "core/params.h"
#include "core/random_source.h"
#include "core/screen_state.h"

class QLabel;
namespace kit {
class WrappingButton;
}

// The main screen. It lays out its controls, hands every click to the core and then shows
// the state the core left: the speech text, the visible picture boxes, the visible buttons.
// Each new Form1 starts from the layout's start state; the parameters it is given outlive it.
class Form1 : public QWidget {
    Q_OBJECT
public:
    // random defaults to the clock; tests pass their own to force a pick.
    explicit Form1(velune::Params& params, velune::RandomSource* random = nullptr,
                   QWidget* parent = nullptr);

    const velune::ScreenState& screen() const { return screen_; }
    kit::WrappingButton* button(velune::Button button) const;

signals:
    void explanationClicked();  // Command3
    void endClicked();          // Command2

private:
    void addLabels();
    void addPictures();
    void addPicture(velune::Box box);
    void addButtons();
    void connectButtons();
    void render();

    velune::Params& params_;
    velune::ClockRandom clock_;
    velune::RandomSource& random_;
    velune::ScreenState screen_;

    QLabel* speech_ = nullptr;
    std::array<QLabel*, velune::boxCount> boxes_{};
    std::array<kit::WrappingButton*, velune::buttonSlots> buttons_{};
};
