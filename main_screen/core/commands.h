#pragma once
#include <span>
#include <string_view>

#include "command.h"

namespace velune {

// Every answering command of the main window.
std::span<const CommandDef* const> answeringCommands();

// The definition behind a button, or nullptr for a button that does not answer.
const CommandDef* commandFor(Button button);

// The outfit buttons: the caption and the picture box of each.
struct Outfit {
    Button button;
    std::u16string_view caption;
    Box picture;
};
std::span<const Outfit> outfits();

}  // namespace velune
