/*
 * Maps a drawn pick to a line of a command, and checks a definition against the rules this mapping
 * needs. checkDefinition calls lineFor for every pick, so it tests the mapping itself and not a
 * second copy of its rules.
 */
#include "command.h"

namespace velune {

int lineFor(const CommandDef& command, int pick)
{
    if (command.lineOfPick.empty())
        return pick <= static_cast<int>(command.lines.size()) ? pick : 1;
    if (pick < 1 || pick > static_cast<int>(command.lineOfPick.size()))
        return 1;
    // Picks count from 1 and the table from 0, so pick 3 reads entry 2.
    return command.lineOfPick[static_cast<std::size_t>(pick - 1)];
}

std::string_view checkDefinition(const CommandDef& command)
{
    // The first broken rule decides the text returned. The order matters: the checks on counts
    // come first, because the loops below index by them.
    const auto lineCount = command.lines.size();
    if (command.button == Button::none)
        return "no button";
    if (command.picks == 0)
        return "no pick range";
    if (lineCount == 0 || lineCount > command.picks)
        return "line count out of range";
    if (command.lineOfPick.empty() && lineCount != command.picks)
        return "picks beyond the last line need a pick-to-line table";
    if (!command.lineOfPick.empty() && command.lineOfPick.size() != command.picks)
        return "pick-to-line table does not cover every pick";
    // picks fits in 8 bits and lineCount is at most picks, so the highest line is 255 and 256
    // entries are enough. Entry 0 stays unused, as lines count from 1.
    std::array<bool, 256> used{};
    for (int pick = 1; pick <= command.picks; ++pick) {
        const int line = lineFor(command, pick);
        if (line < 1 || line > static_cast<int>(lineCount))
            return "a pick selects a line that does not exist";
        used[static_cast<std::size_t>(line)] = true;
    }
    for (std::size_t line = 1; line <= lineCount; ++line)
        if (!used[line])
            return "a line that no pick selects";
    for (const auto& line : command.lines)
        if (line.empty())
            return "an empty line";
    for (const auto& change : command.changes)
        if (change.amount == 0 || change.amount > 8 || change.amount < -8)
            return "a change of 0 or of more than 8";
    for (const auto& rule : command.reveals)
        if (rule.show == Button::none || rule.when.empty())
            return "a reveal rule without a button or a comparison";
    if (command.lineReveal && (command.lineReveal->line < 1 || command.lineReveal->line > lineCount))
        return "the revealing line does not exist";
    // Equal depths are refused too: the overlay's depth must be the smaller one.
    if (command.overlay && depth(command.overlay->box) >= depth(command.picture))
        return "an overlay that is not drawn above the picture";
    return {};
}

}  // namespace velune
