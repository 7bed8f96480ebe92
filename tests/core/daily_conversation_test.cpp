/*
 * Checks Command1 through the shared click fixture: which line a pick gives, what a click adds,
 * and which buttons it opens.
 */
#include "click_fixture.h"
#include "core/commands/definition_kit.h"

namespace velune {
namespace {
using namespace define;

using DailyConversation = testing::ClickFixture;

TEST_F(DailyConversation, PicksSelectTheirLinesAndTheHintLineRevealsTheStatusButton)
{
    struct Case {
        int pick;
        int line;
    };
    constexpr Case cases[] = {{1, 1}, {2, 2}, {4, 4}, {5, 5}, {6, 6}, {30, 30}, {43, 43}, {44, 5}, {45, 5}};
    for (const Case c : cases) {
        SCOPED_TRACE(c.pick);
        // A click never hides a button, so without a fresh screen Command30 would still be visible
        // for pick 6 after pick 5 opened it.
        screen = ScreenState::startState();
        const Answer a = click(Command1, c.pick);
        EXPECT_EQ(a.pick, c.pick);
        EXPECT_EQ(a.line, c.line);
        EXPECT_EQ(screen.speech, line(Command1, c.line));
        EXPECT_EQ(screen.visible(Command30), c.line == 5);
    }
}

TEST_F(DailyConversation, EveryClickRaisesLoveByOneAndShowsTheDefaultPicture)
{
    screen.showPicture(Image25);
    for (int pick = 1; pick <= 45; ++pick)
        click(Command1, pick);
    EXPECT_EQ(params.love, 45);
    EXPECT_EQ(params.pow, 0);
    EXPECT_EQ(params.h, 0);
    EXPECT_EQ(screen.topPicture(), Image3);
}

TEST_F(DailyConversation, RevealsTheSailorOutfitAtLoveOneHundredAndPowAboveFifty)
{
    struct Case {
        std::int16_t love, pow;
        bool revealed;
    };
    // Love rises before the rule is tested, so 99 counts as 100 and passes, while 98 fails; pow
    // must be above 50.
    constexpr Case cases[] = {
        {99, 51, true}, {99, 50, false}, {98, 51, false}, {98, 50, false}, {-5, 400, false}, {300, 300, true},
    };
    for (const Case c : cases) {
        SCOPED_TRACE(::testing::Message() << c.love << ", " << c.pow);
        screen = ScreenState::startState();
        params = {.love = c.love, .pow = c.pow};
        click(Command1, 12);
        EXPECT_EQ(params.love, c.love + 1);
        EXPECT_EQ(screen.visible(Command10), c.revealed);
        // Pick 12 does not give the hint line.
        EXPECT_FALSE(screen.visible(Command30));
    }
}

}  // namespace
}  // namespace velune
