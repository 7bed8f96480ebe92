#pragma once
#include <QObject>
#include <QPointer>

#include "core/params.h"

class Form1;
class Form2;
namespace velune {
class RandomSource;
}

// Opens, raises and closes the two windows. It keeps the hidden parameters for the whole
// run, so they outlive the main window when it is closed and opened again.
class Windows : public QObject {
    Q_OBJECT
public:
    // random defaults to the clock; tests pass their own to force picks.
    explicit Windows(velune::RandomSource* random = nullptr, QObject* parent = nullptr);
    ~Windows() override;

    // Program start: the start screen alone.
    void start();

    // The windows that are loaded now, or nullptr.
    Form1* mainScreen() const;
    Form2* startScreen() const;

    velune::Params& params() { return params_; }

private:
    void showStartScreen();
    void showMainScreen();
    void startClicked();
    void end();

    velune::Params params_;
    velune::RandomSource* random_;
    QPointer<Form1> form1_;
    QPointer<Form2> form2_;
};
