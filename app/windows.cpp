/*
 * Creates each window when it is needed and raises it when it is already loaded. Signals from the
 * forms drive the moves: one button swaps the start screen for the main one, another brings the
 * start screen back, and the end button closes both and quits. A closed window deletes itself,
 * which clears its QPointer.
 */
#include "windows.h"

#include <QCoreApplication>

#include "form1.h"
#include "form2.h"

namespace {

// A window closed with its frame is hidden at once and deleted a little later; from the
// moment it is closed it no longer counts as loaded.
template <class Form>
Form* loaded(const QPointer<Form>& form)
{
    return form && !form->isHidden() ? form.data() : nullptr;
}

void bringToFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

Windows::Windows(velune::RandomSource* random, QObject* parent)
    : QObject(parent), random_(random)
{
}

Windows::~Windows()
{
    // A window that has already deleted itself left a null QPointer, and deleting null does
    // nothing.
    delete form1_.data();
    delete form2_.data();
}

void Windows::start()
{
    showStartScreen();
}

Form1* Windows::mainScreen() const
{
    return loaded(form1_);
}

Form2* Windows::startScreen() const
{
    return loaded(form2_);
}

void Windows::showStartScreen()
{
    // A closed window still waiting for its deletion counts as not loaded, so form2_ moves on to a
    // new one.
    if (!loaded(form2_)) {
        form2_ = new Form2;
        form2_->setAttribute(Qt::WA_DeleteOnClose);
        connect(form2_, &Form2::startClicked, this, &Windows::startClicked);
    }
    bringToFront(form2_);
}

void Windows::showMainScreen()
{
    if (!loaded(form1_)) {
        form1_ = new Form1(params_, random_);
        form1_->setAttribute(Qt::WA_DeleteOnClose);
        connect(form1_, &Form1::explanationClicked, this, &Windows::showStartScreen);
        connect(form1_, &Form1::endClicked, this, &Windows::end);
    }
    bringToFront(form1_);
}

void Windows::startClicked()
{
    // The main window opens before the start screen closes, because Qt by default quits when the
    // last visible window is closed.
    showMainScreen();
    if (form2_)
        form2_->close();
}

void Windows::end()
{
    if (form2_)
        form2_->close();
    if (form1_)
        form1_->close();
    QCoreApplication::quit();
}
