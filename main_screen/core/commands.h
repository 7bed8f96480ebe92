#pragma once
#include <span>
#include <string_view>

#include "command.h"

namespace velune {

// Every answering command of the main window: the conversation and the outfit commands.
std::span<const CommandDef* const> answeringCommands();

// The definition behind a button, or nullptr for a button that does not answer.
const CommandDef* commandFor(Button button);

}  // namespace velune
