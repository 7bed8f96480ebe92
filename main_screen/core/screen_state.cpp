/*
 * Keeps the window's visible state as plain flags, indexed by button number and by box depth.
 * startState() builds it from the command table, and showPicture() then changes the stack.
 */
#include "screen_state.h"

#include "commands.h"

namespace velune {

ScreenState ScreenState::startState()
{
    ScreenState s;
    s.speech = u"  ";
    s.boxVisible[depth(Box::Image3)] = true;
    s.reveal(Button::Command2);
    s.reveal(Button::Command3);
    for (const CommandDef* command : answeringCommands())
        if (command->visibleAtStart)
            s.reveal(command->button);
    return s;
}

void ScreenState::showPicture(Box box)
{
    // For Image4, at depth 15, this clears depths 0 to 14; Image3 at 16 stays set underneath.
    for (std::size_t above = 0; above < depth(box); ++above)
        boxVisible[above] = false;
    boxVisible[depth(box)] = true;
}

std::optional<Box> ScreenState::topPicture() const
{
    for (std::size_t d = 0; d < boxCount; ++d)
        if (boxVisible[d])
            return static_cast<Box>(d);
    return std::nullopt;
}

}  // namespace velune
