/*
 * Checks the command definitions as data, without playing a click. Each test walks
 * answeringCommands() and compares the definitions with each other or with the start state, so a
 * new or changed command is covered without being listed here.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/commands.h"
#include "core/screen_state.h"

namespace velune {
namespace {

TEST(Definitions, EveryCommandIsWellFormed)
{
    // checkDefinition returns an empty text for a sound definition, otherwise the failure shows
    // what it returned.
    for (const CommandDef* command : answeringCommands())
        EXPECT_EQ(checkDefinition(*command), "") << "Command" << slot(command->button);
}

TEST(Definitions, NoTwoLinesOfOneCommandAreAlikeButPraiseFiveAndTen)
{
    for (const CommandDef* command : answeringCommands()) {
        std::set<std::u16string_view> seen;
        for (std::size_t i = 0; i < command->lines.size(); ++i) {
            const bool repeatAllowed = command->button == Button::Command13 && i + 1 == 10;
            EXPECT_EQ(seen.insert(command->lines[i]).second, !repeatAllowed)
                << "Command" << slot(command->button) << " line " << i + 1;
        }
    }
}

TEST(Definitions, EveryButtonHasOneRoleAndEveryOutfitItsOwnPicture)
{
    // Seeded with the three buttons no command answers, so a command defined on one of them fails
    // as a duplicate.
    std::set<Button> buttons{Button::Command2, Button::Command3, Button::Command30};
    std::set<Box> outfitPictures;
    for (const CommandDef* command : answeringCommands()) {
        EXPECT_TRUE(buttons.insert(command->button).second) << slot(command->button);
        EXPECT_FALSE(command->caption.empty());
        if (command->picture != Box::Image3 && command->picture != Box::Image4) {
            EXPECT_TRUE(outfitPictures.insert(command->picture).second) << depth(command->picture);
        }
    }
    // Slot 0 stands for no button. The box count below leaves out Image3 and Image4, which
    // commands may share.
    EXPECT_EQ(buttons.size(), buttonSlots - 1);
    EXPECT_EQ(outfitPictures.size(), boxCount - 2);
}

TEST(Definitions, EveryButtonHiddenAtStartHasARuleThatRevealsIt)
{
    const ScreenState start = ScreenState::startState();
    // A button can be opened by a rule on the values or by a particular line, so both are
    // collected.
    std::set<Button> revealed;
    for (const CommandDef* command : answeringCommands()) {
        for (const RevealRule& rule : command->reveals)
            revealed.insert(rule.show);
        if (command->lineReveal)
            revealed.insert(command->lineReveal->show);
    }
    for (std::size_t b = 1; b < buttonSlots; ++b)
        if (!start.buttonVisible[b]) {
            EXPECT_TRUE(revealed.contains(static_cast<Button>(b))) << "Command" << b;
        }
}

TEST(Definitions, RevealRulesOnlyOpenButtonsHiddenAtStart)
{
    const ScreenState start = ScreenState::startState();
    for (const CommandDef* command : answeringCommands()) {
        for (const RevealRule& rule : command->reveals)
            EXPECT_FALSE(start.visible(rule.show)) << slot(command->button);
        if (command->lineReveal) {
            EXPECT_FALSE(start.visible(command->lineReveal->show));
        }
    }
}

}  // namespace
}  // namespace velune
