/*
 * Builds the main window's widgets and keeps them in step with a ScreenState. A click on an
 * answering button or the status button passes through the core, which updates the state, and
 * render() then copies all of it to the widgets. The explanation and end buttons leave the state
 * alone and are passed on as signals. Widgets are found by slot or depth, so they must all exist
 * before wiring and rendering.
 */
#include "form1.h"

#include <QFile>
#include <QLabel>

#include "core/commands.h"
#include "core/frame.h"
#include "form1_layout.h"
#include "layout.h"
#include "layout_label.h"
#include "velune_assets.h"
#include "wrapping_button.h"

using velune::Box;
using velune::Button;
using kit::layoutColour;
using kit::layoutFont;
using kit::twipsRect;

namespace {

// Buttons without a command fall back to the fixed captions of the layout.
QString caption(Button button)
{
    if (const velune::CommandDef* command = velune::commandFor(button))
        return QString::fromStdU16String(std::u16string(command->caption));
    return form1::fixedCaption(button);
}

}  // namespace

// A random source passed in is not owned and must outlive the window. random_ may refer to clock_,
// which is declared before it and so is already constructed here.
Form1::Form1(velune::Params& params, velune::RandomSource* random, QWidget* parent)
    : QWidget(parent, kit::windowFrame),
      params_(params),
      random_(random ? *random : clock_),
      screen_(velune::ScreenState::startState())
{
    kit::setUpWindow(this, QStringLiteral("Form1"), QStringLiteral("べるね　メイン"),
                     twipsRect(240, 705, 8385, 6240), layoutColour(0x00000080));
    setWindowIcon(QIcon(QString::fromLatin1(velune_assets::iconPath)));

    // Siblings are drawn in the order they are made, the last on top.
    addLabels();
    addPictures();
    kit::addLabel(this, "Label7", twipsRect(240, 5760, 2175, 255), QStringLiteral("ＺＯＲＥＬ  VERSION"),
                  QColor(), layoutFont(9, true));
    // These three steps depend on their order: connecting uses the stored button pointers, and
    // render() dereferences every box and button.
    addButtons();
    connectButtons();
    render();
    buttons_[velune::slot(Button::Command1)]->setFocus();
}

// Null for Button::none, and for any button until addButtons() has run.
kit::WrappingButton* Form1::button(Button button) const
{
    return buttons_[velune::slot(button)];
}

void Form1::addLabels()
{
    speech_ = kit::addLabel(this, "Label1", twipsRect(3480, 240, 4455, 2055), QString(),
                            layoutColour(0x00000000), layoutFont(15.75, true));
    kit::setOpaque(speech_, layoutColour(0x000080FF));
    // The font's bold is made by thickening the regular face, which lifts the tops of tall
    // glyphs one pixel above the ascent; start the text one pixel down so none is cut.
    speech_->setContentsMargins(0, 1, 0, 0);

    // Image1 lies between the speech label and the title labels.
    addPicture(Box::Image1);

    kit::addLabel(this, "Label2", twipsRect(360, 5040, 1815, 495), QStringLiteral("Ｖｅｌｕｎｅ"),
                  layoutColour(0x0000C000), layoutFont(24, false, true));
    kit::addLabel(this, "Label3", twipsRect(120, 5520, 2295, 255), QStringLiteral("Murmelon　"),
                  layoutColour(0x00FF80FF), layoutFont(9, true, true));
    kit::addLabel(this, "Label4", twipsRect(3480, 2400, 975, 495),
                  QStringLiteral("会話　　　　　　　　コマンド"), layoutColour(0x00FFFFFF),
                  kit::defaultFont());
    kit::addLabel(this, "Label6", twipsRect(3360, 4080, 1095, 375),
                  QStringLiteral("着せかえ　　　　　　　コマンド"), layoutColour(0x00FFFFC0),
                  kit::defaultFont());
}

// The countdown tests before it decrements, so an unsigned index can reach 0 without wrapping. It
// runs from depth 16 to 0; Image1 at 17 is left out because addLabels() has already made it.
void Form1::addPictures()
{
    // From the bottom of the stack (Image3) up to its top (Image12).
    for (std::size_t d = velune::depth(Box::Image3) + 1; d-- > 0;)
        addPicture(static_cast<Box>(d));
}

void Form1::addPicture(Box box)
{
    auto* label = new QLabel(this);
    label->setObjectName(form1::objectName(box));
    label->setGeometry(form1::pictureRect());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QString file = velune_assets::picturePath(form1::objectName(box));
    // Without the file the label stays empty but is still stored, so render() can treat it like
    // the others.
    if (QFile::exists(file))
        label->setPixmap(QPixmap(file));
    boxes_[velune::depth(box)] = label;
}

void Form1::addButtons()
{
    for (const form1::ButtonPlace& place : form1::buttonPlaces()) {
        auto* button = new kit::WrappingButton(caption(place.button), this);
        button->setObjectName(form1::objectName(place.button));
        button->setGeometry(place.place);
        buttons_[velune::slot(place.button)] = button;
    }
    button(Button::Command2)->setFaceColour(layoutColour(0x00FFFFFF));
    // Keeps the status button above its neighbours, whose rectangles it overlaps.
    button(Button::Command30)->raise();

    const auto order = form1::tabOrder();
    // Links neighbours in the list, 33 pairs for 34 buttons. This needs all buttons to exist,
    // since the Tab order differs from the order of creation.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(button(order[i - 1]), button(order[i]));
}

void Form1::connectButtons()
{
    for (const velune::CommandDef* command : velune::answeringCommands()) {
        // The lambda copies the pointer, which stays valid because the commands have static
        // storage. Passing this as context ends the connection with the window.
        connect(button(command->button), &QPushButton::clicked, this, [this, command] {
            velune::answer(*command, params_, screen_, random_);
            render();
        });
    }
    connect(button(Button::Command30), &QPushButton::clicked, this, [this] {
        velune::showStatus(params_, screen_);
        render();
    });
    connect(button(Button::Command3), &QPushButton::clicked, this, &Form1::explanationClicked);
    connect(button(Button::Command2), &QPushButton::clicked, this, &Form1::endClicked);
}

// Sets every widget from the state rather than tracking differences, so it can run after any
// change. Slot 0 is Button::none and has no widget, hence the start at 1.
void Form1::render()
{
    speech_->setText(QString::fromStdU16String(screen_.speech));
    for (std::size_t d = 0; d < velune::boxCount; ++d)
        boxes_[d]->setVisible(screen_.visible(static_cast<Box>(d)));
    for (std::size_t s = 1; s < velune::buttonSlots; ++s)
        buttons_[s]->setVisible(screen_.visible(static_cast<Button>(s)));
}
