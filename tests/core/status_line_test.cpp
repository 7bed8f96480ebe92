/*
 * Fixes the exact text of the status line and checks that writing it leaves the parameters,
 * pictures and buttons as they were.
 */
#include <gtest/gtest.h>

#include "core/frame.h"
#include "core/status_line.h"

namespace velune {
namespace {

struct StatusCase {
    Params params;
    std::u16string expected;
};

TEST(StatusLine, WritesEachNumberWithABlankOrAMinus)
{
    // A number from 0 up has a blank in front, a negative one has its minus in that place: 12
    // gives [ 12], -3 gives [-3]. The last case uses both ends of the 16-bit range.
    const StatusCase cases[] = {
        {{},
         u"｢オルヴァ　べるね｣現在の状態データー:あなたへの愛情度[ 0]積極性[ 0]好奇心[ 0]　　"},
        {{.love = 12, .pow = 150, .h = 7},
         u"｢オルヴァ　べるね｣現在の状態データー:あなたへの愛情度[ 12]積極性[ 150]好奇心[ 7]　　"},
        {{.love = -3, .pow = 0, .h = -120},
         u"｢オルヴァ　べるね｣現在の状態データー:あなたへの愛情度[-3]積極性[ 0]好奇心[-120]　　"},
        {{.love = 32767, .pow = -32768, .h = 10},
         u"｢オルヴァ　べるね｣現在の状態データー:あなたへの愛情度[ 32767]積極性[-32768]好奇心[ 10]　　"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(statusLine(c.params), c.expected);
}

TEST(StatusLine, UsesHalfWidthCornerBracketsAndEndsInTwoFullWidthBlanks)
{
    const std::u16string line = statusLine({});
    EXPECT_EQ(line.front(), u'\uFF62');
    // The opening bracket is at 0 and the name fills 1 to 8, its full-width blank included.
    EXPECT_EQ(line.find(u'\uFF63'), 9u);
    EXPECT_EQ(line.substr(line.size() - 3), u"]\u3000\u3000");
}

TEST(StatusButton, TwoClicksWriteTheSameLineAndChangeNothingElse)
{
    Params params{.love = 5, .pow = -2, .h = 9};
    ScreenState screen = ScreenState::startState();
    showStatus(params, screen);
    // Copied after the first click to compare with the second; pictures and buttons are compared
    // with a fresh start state.
    const ScreenState once = screen;
    showStatus(params, screen);
    EXPECT_EQ(screen.speech, once.speech);
    EXPECT_EQ(screen.boxVisible, ScreenState::startState().boxVisible);
    EXPECT_EQ(screen.buttonVisible, ScreenState::startState().buttonVisible);
    EXPECT_EQ(params.love, 5);
    EXPECT_EQ(params.pow, -2);
    EXPECT_EQ(params.h, 9);
}

}  // namespace
}  // namespace velune
