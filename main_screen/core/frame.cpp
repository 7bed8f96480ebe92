/*
 * Turns one click into changes of the parameters and the screen state, without touching any
 * widget. The pick drives the reply, the overlay and which changes apply. Reveal rules then judge
 * the updated parameters, so the order of steps in answer() decides when a button appears.
 */
#include "frame.h"

#include "status_line.h"

namespace velune {
namespace {

bool holds(const Comparison& c, const Params& params)
{
    switch (c.op) {
    case Comparison::Op::atLeast: return params[c.param] >= c.value;
    case Comparison::Op::above: return params[c.param] > c.value;
    }
    return false;
}

// All comparisons must hold; a rule with none holds at once.
bool holds(const RevealRule& rule, const Params& params)
{
    for (const Comparison& c : rule.when)
        if (!holds(c, params))
            return false;
    return true;
}

}  // namespace

Answer answer(const CommandDef& command, Params& params, ScreenState& screen, RandomSource& random)
{
    random.reseed();
    const int pick = pickFrom(random.draw(), command.picks);
    const int line = lineFor(command, pick);

    // The picture goes first: an overlay box above it leaves it visible, but showing the picture
    // second would hide the overlay.
    screen.showPicture(command.picture);
    if (command.overlay && pick >= command.overlay->fromPick)
        screen.showPicture(command.overlay->box);

    // Lines are numbered from 1 and the array from 0.
    screen.speech = std::u16string(command.lines[static_cast<std::size_t>(line - 1)]);

    for (const Change& change : command.changes) {
        if (pick <= change.upToPick)
            params[change.param] = addClamped(params[change.param], change.amount);
    }

    if (command.floor && params[*command.floor] <= 0)
        params[*command.floor] = 0;

    for (const RevealRule& rule : command.reveals)
        if (holds(rule, params))
            screen.reveal(rule.show);
    if (command.lineReveal && line == command.lineReveal->line)
        screen.reveal(command.lineReveal->show);

    return {pick, line};
}

void showStatus(const Params& params, ScreenState& screen)
{
    screen.speech = statusLine(params);
}

}  // namespace velune
