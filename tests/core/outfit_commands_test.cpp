/*
 * Clicks the outfit buttons with chosen picks and checks what follows for the three parameters,
 * the picture stack, the hidden buttons and the speech. Single clicks are tables handed to the
 * fixture's check functions; longer sequences use its params and screen directly. Within such a
 * sequence the state carries over from click to click, so the order matters.
 */
#include <set>

#include "click_fixture.h"
#include "core/commands/definition_kit.h"

namespace velune {
namespace {
using namespace define;
using testing::ClickCase;
using testing::RevealCase;

using OutfitCommand = testing::ClickFixture;

TEST_F(OutfitCommand, OneClickShowsItsOwnPictureOnTopAndMovesTheParameters)
{
    // Each case has the button, the pick, love, pow and h before the click, the same three after
    // it, and the top picture. Command4 turns 10, 10, 10 into 9, 8, 14. Command12 adds 3 to love,
    // so -5 would end at -2 and is held at 0, while h does go down to -2.
    constexpr ClickCase cases[] = {
        {Command4, 4, {10, 10, 10}, {9, 8, 14}, Image15},
        {Command10, 5, {10, 10, 10}, {8, 9, 13}, Image6},
        {Command12, 3, {-5, 0, 0}, {0, 1, -2}, Image12},   // -2, then the floor
        {Command12, 1, {0, 0, 0}, {3, 1, -2}, Image12},
        {Command15, 9, {10, 10, 10}, {8, 8, 14}, Image7},
        {Command17, 5, {0, 3, 0}, {1, -5, 5}, Image9},     // no floor: pow goes below 0
        {Command18, 1, {0, 0, 0}, {0, 3, 0}, Image1},
        {Command19, 5, {0, 0, 0}, {1, 3, 1}, Image10},
        {Command20, 5, {0, 0, 0}, {-3, -2, 6}, Image11},
        {Command22, 1, {0, 0, 0}, {1, 1, 1}, Image13},
        {Command23, 5, {0, 0, 0}, {1, -1, 1}, Image18},
        {Command24, 3, {0, 0, 0}, {-3, 0, 4}, Image16},
        {Command25, 1, {0, 0, 0}, {3, 4, -5}, Image17},
        {Command26, 5, {0, 0, 0}, {1, 2, 1}, Image19},
        {Command28, 2, {0, 0, 0}, {4, -1, -2}, Image14},
        {Command29, 5, {0, 0, 0}, {1, 3, -2}, Image21},
        {Command33, 4, {0, 0, 0}, {1, 2, -1}, Image25},
    };
    checkClicks(cases);
}

TEST_F(OutfitCommand, TheTrackSuitAtTheBottomOfTheStackHidesEveryOtherBox)
{
    click(Command33, 1);
    click(Command8, 1);
    click(Command18, 1);
    EXPECT_EQ(screen.topPicture(), Image1);
    // The loop leaves out the last box, Image1, which is the one still showing.
    for (std::size_t d = 0; d + 1 < boxCount; ++d)
        EXPECT_FALSE(screen.boxVisible[d]) << d;
}

TEST_F(OutfitCommand, AConversationAfterAnOutfitBringsTheDefaultPictureBack)
{
    // The screen is not reset between rounds, so the Image1 shown in the first round must outlast
    // the other three.
    for (Button outfit : {Command18, Command12, Command33, Command10}) {
        click(outfit, 1);
        click(Command1, 2);
        EXPECT_EQ(screen.topPicture(), Image3) << slot(outfit);
    }
    EXPECT_TRUE(screen.visible(Image1));  // left visible by the track suit, covered by Image3
}

TEST_F(OutfitCommand, RevealRulesOpenTheirButtonsExactlyAtTheirThresholds)
{
    // Rules are tried on the values the click leaves behind, not on those it found. A true row
    // lands exactly on the thresholds; the false rows after it fall one short in a single value
    // that counts.
    constexpr RevealCase cases[] = {
        {Command4, {81, 0, 71}, Command29, true},         // ends 80, -2, 75
        {Command4, {80, 0, 71}, Command29, false},
        {Command4, {81, 0, 70}, Command29, false},
        {Command4, {101, 102, 96}, Command25, true},      // ends 100, 100, 100
        {Command4, {101, 101, 96}, Command25, false},
        {Command4, {100, 102, 96}, Command25, false},
        {Command4, {101, 102, 95}, Command25, false},
        {Command10, {152, 152, 148}, Command15, true},    // ends 150, 151, 151
        {Command10, {152, 151, 148}, Command15, false},
        {Command10, {152, 152, 147}, Command15, false},
        {Command10, {151, 152, 148}, Command15, false},
        {Command15, {242, 228, 196}, Command17, true},    // ends 240, 226, 200
        {Command15, {242, 227, 196}, Command17, false},
        {Command15, {241, 228, 196}, Command17, false},
        {Command15, {242, 228, 195}, Command17, false},
        {Command18, {80, -500, 150}, Command4, true},     // whatever pow is
        {Command18, {79, 0, 150}, Command4, false},
        {Command18, {80, 0, 149}, Command4, false},
        {Command19, {0, 0, 189}, Command24, true},
        {Command19, {0, 0, 188}, Command24, false},
        {Command29, {119, 0, 122}, Command26, true},      // ends 120, 3, 120
        {Command29, {118, 0, 122}, Command26, false},
        {Command29, {119, 0, 121}, Command26, false},
    };
    checkReveals(cases);
}

TEST_F(OutfitCommand, CheerleaderCanRevealSwimsuitAndQipaoInOneClick)
{
    params = {.love = 101, .pow = 102, .h = 96};
    click(Command4, 2);
    EXPECT_TRUE(screen.visible(Command29));
    EXPECT_TRUE(screen.visible(Command25));
    // Command29 takes love from 100 to 101 and h from 100 to 98.
    click(Command29, 1);  // the swimsuit's own rule needs both h and love at 120
    EXPECT_FALSE(screen.visible(Command26));
}

TEST_F(OutfitCommand, EveryPickSelectsALineOfItsOwn)
{
    for (const CommandDef* command : answeringCommands()) {
        // Conversation commands may give one line for several picks, as Command1 does for 5, 44
        // and 45.
        if (command->picture == Image3 || command->picture == Image4)
            continue;
        std::set<std::u16string> replies;
        for (int pick = 1; pick <= command->picks; ++pick) {
            click(command->button, pick);
            replies.insert(screen.speech);
        }
        // A line given twice would leave the set smaller than the number of picks.
        EXPECT_EQ(replies.size(), static_cast<std::size_t>(command->picks)) << slot(command->button);
    }
}

}  // namespace
}  // namespace velune
