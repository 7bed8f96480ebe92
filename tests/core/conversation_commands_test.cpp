/*
 * Plays the conversation commands one click at a time and checks the values, the picture, the
 * reply and the buttons each click opens. The tables go to checkClicks and checkReveals, which
 * reset params and screen before every row; the other tests call click themselves. There both
 * carry over from click to click unless assigned again, but gtest builds a new fixture for each
 * test.
 */
#include <map>
#include <set>

#include "click_fixture.h"
#include "core/commands/definition_kit.h"

namespace velune {
namespace {
using namespace define;
using testing::ClickCase;
using testing::RevealCase;

using ConversationCommand = testing::ClickFixture;

TEST_F(ConversationCommand, OneClickFromAGivenStateEndsWithTheseValuesAndThisPicture)
{
    // Command6 is sampled at the edges of its bands of picks: 1 and 3, 4 and 6, 7 and 9, then 10
    // alone. Rows that start off zero show a floor: Command13 lowers pow by 2, so 5 ends at 3 but
    // 1 ends at 0 instead of -1; Command14 adds 3 to love, so -10 ends at 0 instead of -7.
    constexpr ClickCase cases[] = {
        {Command5, 1, {0, 0, 0}, {2, 2, -1}, Image3},
        {Command6, 1, {0, 0, 0}, {3, 3, 1}, Image3},
        {Command6, 3, {0, 0, 0}, {3, 3, 1}, Image3},
        {Command6, 4, {0, 0, 0}, {1, 1, 0}, Image3},
        {Command6, 6, {0, 0, 0}, {1, 1, 0}, Image3},
        {Command6, 7, {0, 0, 0}, {0, -1, 0}, Image3},
        {Command6, 9, {5, 5, 5}, {5, 4, 5}, Image3},
        {Command6, 10, {0, 1, 0}, {0, -2, 0}, Image4},
        {Command7, 12, {0, 0, 0}, {-1, 3, -1}, Image3},
        {Command8, 9, {0, 0, 0}, {-2, 1, 1}, Image4},
        {Command9, 1, {0, 0, 0}, {0, 0, 1}, Image3},
        {Command11, 15, {0, 0, 0}, {-2, 0, 2}, Image3},
        {Command13, 1, {0, 0, 0}, {2, 0, 1}, Image3},
        {Command13, 11, {0, 1, 0}, {2, 0, 1}, Image3},
        {Command13, 5, {0, 5, 0}, {2, 3, 1}, Image3},
        {Command14, 1, {-10, 0, 0}, {0, 2, 1}, Image3},
        {Command14, 12, {0, 0, 0}, {3, 2, 1}, Image3},
        {Command16, 14, {0, 0, 0}, {1, 0, 0}, Image3},
        {Command21, 1, {0, 0, 0}, {0, 0, 1}, Image3},
        {Command27, 15, {0, 0, 0}, {-2, 1, 2}, Image3},
        {Command31, 1, {0, 0, 0}, {1, -1, 1}, Image3},
        {Command32, 33, {0, 0, 0}, {-1, -1, 2}, Image3},
        {Command34, 14, {0, 0, 0}, {0, 1, 0}, Image3},
    };
    // checkClicks puts Image12 on top before each click, so a row expecting Image3 passes only if
    // the click itself changed the picture.
    checkClicks(cases);
}

TEST_F(ConversationCommand, TeasingShowsTheExpressionAndLeavesTheBoxesBelowIt)
{
    // The flag is set directly because showPicture(Image1) would hide Image3 and the other boxes
    // above it.
    screen.boxVisible[depth(Image1)] = true;
    screen.showPicture(Image25);
    click(Command8, 3);
    EXPECT_EQ(screen.topPicture(), Image4);
    EXPECT_FALSE(screen.visible(Image25));
    EXPECT_TRUE(screen.visible(Image3));
    EXPECT_TRUE(screen.visible(Image1));
}

TEST_F(ConversationCommand, RevealRulesOpenTheirButtonsExactlyAtTheirThresholds)
{
    // Rules are tested after the click's own changes, so the starting values are offset by them.
    // Each false row falls one short in a single parameter of a true row above it: Command14 adds
    // 3, 2, 1, so {97, 98, 99} ends 100, 100, 100 and fails, because pow must be above 100.
    constexpr RevealCase cases[] = {
        {Command5, {18, 0, 7}, Command14, true},     // ends 20, 2, 6
        {Command5, {17, 0, 7}, Command14, false},    // love 19
        {Command5, {18, 0, 6}, Command14, false},    // h 5 is not above 5
        {Command7, {32, 27, 0}, Command12, true},    // ends 31, 30
        {Command7, {31, 27, 0}, Command12, false},   // love 30 is not above 30
        {Command7, {32, 26, 0}, Command12, false},
        {Command9, {130, 0, 145}, Command19, true},  // h 146
        {Command9, {130, 0, 144}, Command19, false},
        {Command9, {129, 0, 200}, Command19, false},
        {Command11, {142, 0, 214}, Command20, true}, // ends 140, 216
        {Command11, {141, 0, 214}, Command20, false},
        {Command11, {142, 0, 213}, Command20, false},
        {Command13, {119, 142, 99}, Command33, true},  // ends 121, 140, 100
        {Command13, {118, 142, 99}, Command33, false},
        {Command13, {119, 141, 99}, Command33, false},
        {Command13, {119, 142, 98}, Command33, false},
        {Command14, {97, 99, 99}, Command10, true},   // ends 100, 101, 100
        {Command14, {97, 98, 99}, Command10, false},
        {Command14, {47, 0, 29}, Command23, true},    // ends 50, 30
        {Command14, {46, 0, 29}, Command23, false},
        {Command14, {47, 0, 28}, Command23, false},
        {Command16, {60, 60, 60}, Command22, true},   // love 61
        {Command16, {59, 60, 60}, Command22, false},
        {Command16, {60, 59, 60}, Command22, false},
        {Command16, {60, 60, 59}, Command22, false},
        {Command21, {13, 100, 0}, Command25, true},
        {Command21, {12, 100, 0}, Command25, false},
        {Command21, {13, 99, 0}, Command25, false},
        {Command27, {122, 0, 118}, Command26, true},  // ends 120, 1, 120
        {Command27, {121, 0, 118}, Command26, false},
        {Command27, {122, 0, 117}, Command26, false},
        {Command31, {29, 0, 125}, Command19, true},   // ends 30, -1, 126
        {Command31, {28, 0, 125}, Command19, false},
        {Command31, {29, 0, 124}, Command19, false},
        {Command32, {101, 52, 0}, Command28, true},   // ends 100, 51
        {Command32, {100, 52, 0}, Command28, false},
        {Command32, {101, 51, 0}, Command28, false},
        {Command34, {6, 9, 0}, Command29, true},
        {Command34, {5, 9, 0}, Command29, false},
        {Command34, {6, 8, 0}, Command29, false},
        {Command34, {13, 29, 0}, Command18, true},
        {Command34, {12, 29, 0}, Command18, false},
        {Command34, {13, 28, 0}, Command18, false},
    };
    checkReveals(cases);
}

TEST_F(ConversationCommand, SportsCanRevealTwoOutfitsInOneClick)
{
    // The click adds 1 to pow, and 13, 30 meets both thresholds from the table above. Stopping at
    // the first rule that holds would open only one of the two buttons.
    params = {.love = 13, .pow = 29};
    click(Command34, 7);
    EXPECT_EQ(params.pow, 30);
    EXPECT_TRUE(screen.visible(Command29));
    EXPECT_TRUE(screen.visible(Command18));
}

TEST_F(ConversationCommand, TenSeriousTalksLeaveRomanceHiddenBecauseCuriosityFalls)
{
    // Each click adds 2 to love and pow and takes 1 from h. Love does reach the 20 that Command14
    // needs, but h has to be above 5 and ends at -10.
    for (int i = 1; i <= 10; ++i)
        click(Command5, i);
    EXPECT_EQ(params.love, 20);
    EXPECT_EQ(params.pow, 20);
    EXPECT_EQ(params.h, -10);
    EXPECT_FALSE(screen.visible(Command14));
}

TEST_F(ConversationCommand, ManiaMapsThirtyThreePicksOntoThirtyLines)
{
    // Picks are added in ascending order, so each list is sorted and its front is the smallest
    // pick.
    std::map<int, std::vector<int>> picksOfLine;
    for (int pick = 1; pick <= 33; ++pick) {
        const Answer a = click(Command32, pick);
        EXPECT_EQ(screen.speech, line(Command32, a.line));
        picksOfLine[a.line].push_back(pick);
    }
    ASSERT_EQ(picksOfLine.size(), 30u);
    // Three lines answer two picks each, which is how 33 picks come down to 30 lines.
    const std::map<int, std::vector<int>> twice = {{14, {14, 15}}, {18, {19, 21}}, {24, {26, 27}}};
    for (const auto& [lineNumber, picks] : picksOfLine) {
        if (twice.contains(lineNumber)) {
            EXPECT_EQ(picks, twice.at(lineNumber)) << lineNumber;
        } else {
            EXPECT_EQ(picks.size(), 1u) << lineNumber;
        }
    }
    // Pairs of pick and line. The line falls one further behind the pick after each repeat: 13
    // gives 13, 16 gives 15, 22 gives 20, and 28 to 33 give 25 to 30.
    const std::pair<int, int> samples[] = {{1, 1}, {13, 13}, {16, 15}, {18, 17}, {20, 19}, {22, 20},
                                           {25, 23}, {28, 25}, {33, 30}};
    for (const auto& [pick, lineNumber] : samples)
        EXPECT_EQ(picksOfLine[lineNumber].front(), pick) << pick;
    EXPECT_EQ(picksOfLine[1], std::vector<int>{1});
}

TEST_F(ConversationCommand, PraiseGivesTheSameReplyForPicksFiveAndTen)
{
    std::map<std::u16string, std::vector<int>> picksOfReply;
    for (int pick = 1; pick <= 11; ++pick) {
        click(Command13, pick);
        picksOfReply[screen.speech].push_back(pick);
    }
    EXPECT_EQ(picksOfReply.size(), 10u);
    EXPECT_EQ(picksOfReply[std::u16string(line(Command13, 5))], (std::vector<int>{5, 10}));
}

TEST_F(ConversationCommand, MythsGiveEveryPickALineOfItsOwn)
{
    // Distinct line numbers alone would not show that two lines share a text, so the texts are
    // collected too.
    std::set<std::u16string> replies;
    for (int pick = 1; pick <= 15; ++pick) {
        const Answer a = click(Command11, pick);
        EXPECT_EQ(a.line, pick);
        replies.insert(screen.speech);
    }
    EXPECT_EQ(replies.size(), 15u);
}

TEST_F(ConversationCommand, TheJokeShowsTheExpressionOnlyForTheFlatRejection)
{
    for (int pick = 1; pick <= 10; ++pick) {
        // Gives each pick the start picture again. The values in params run on through the loop,
        // but only the line and the picture are checked.
        screen = ScreenState::startState();
        const Answer a = click(Command6, pick);
        EXPECT_EQ(a.line, pick);
        EXPECT_EQ(screen.topPicture(), pick == 10 ? Image4 : Image3) << pick;
    }
}

}  // namespace
}  // namespace velune
