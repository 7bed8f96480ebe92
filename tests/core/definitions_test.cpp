#include <gtest/gtest.h>

#include <set>

#include "core/commands.h"
#include "core/screen_state.h"

namespace velune {
namespace {

TEST(Definitions, EveryCommandIsWellFormed)
{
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

TEST(Definitions, ButtonsAndPicturesAreEachUsedOnce)
{
    std::set<Button> buttons{Button::Command2, Button::Command3, Button::Command30};
    for (const CommandDef* command : answeringCommands())
        EXPECT_TRUE(buttons.insert(command->button).second) << slot(command->button);
    std::set<Box> boxes{Box::Image3, Box::Image4};
    for (const Outfit& outfit : outfits()) {
        EXPECT_TRUE(buttons.insert(outfit.button).second) << slot(outfit.button);
        EXPECT_TRUE(boxes.insert(outfit.picture).second) << depth(outfit.picture);
        EXPECT_FALSE(outfit.caption.empty());
    }
    EXPECT_EQ(buttons.size(), buttonSlots - 1);
    EXPECT_EQ(boxes.size(), boxCount);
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
