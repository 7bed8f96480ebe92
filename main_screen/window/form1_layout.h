#pragma once
#include <QRect>
#include <QString>
#include <span>

#include "core/ids.h"

// Where the main window's controls stand, in twips, and the order the Tab key walks.
namespace form1 {

struct ButtonPlace {
    velune::Button button;
    QRect place;  // in pixels
};

// Every button of the window, in the order they are created: later ones are drawn on top.
std::span<const ButtonPlace> buttonPlaces();

// The buttons in Tab order.
std::span<const velune::Button> tabOrder();

// The rectangle every box of the picture stack fills.
QRect pictureRect();

// The layout names: "Command7", "Image12".
QString objectName(velune::Button button);
QString objectName(velune::Box box);

// The caption of a button that does not answer: END, the explanation and the status button.
QString fixedCaption(velune::Button button);

}  // namespace form1
