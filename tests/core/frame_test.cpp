/*
 * Tests what one click does in answer(), using small made-up commands instead of the real ones,
 * and then the parts it relies on: addClamped, the stack of pictures and the start state. The
 * Click fixture holds the params, screen and random source that a click works on, and they carry
 * over between clicks of the same test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/commands/definition_kit.h"
#include "core/frame.h"
#include "forced_random.h"

namespace velune {
namespace {
using namespace define;
using testing::ForcedRandom;

constexpr std::u16string_view threeLines[] = {u"一", u"二", u"三"};

// Lowers pow by 5, floors it, and reveals two buttons by rules that only hold when they are
// tested after both the changes and the floor rule.
constexpr CommandDef orderProbe{
    .button = Command7,
    .picks = 3,
    .lines = threeLines,
    .picture = Image3,
    .changes = {{pow, -5}, {h, +1}},
    .floor = pow,
    .reveals = {
        {.when = {{pow, atLeast, 0}, {h, atLeast, 1}}, .show = Command12},
        {.when = {{h, above, 0}}, .show = Command29},
    },
};

// Takes the definition itself and not a button, so a test can play a command that no button
// answers.
struct Click : ::testing::Test {
    Params params;
    ScreenState screen = ScreenState::startState();
    ForcedRandom random;

    Answer click(const CommandDef& command, int pick)
    {
        // Aims at the middle of the pick's share of the range, away from rounding at its edges:
        // pick 2 of 3 draws 0.5.
        random.force(pick, command.picks);
        return answer(command, params, screen, random);
    }
};

TEST_F(Click, ReseedsBeforeItsOneDraw)
{
    click(orderProbe, 1);
    click(orderProbe, 2);
    EXPECT_EQ(random.log, "SDSD");
}

TEST_F(Click, RevealRulesSeeTheValuesAfterChangesAndFloor)
{
    // Command12 needs the floor, since pow would be -4 without it, and Command29 needs the change,
    // since h starts at 0.
    params.pow = 1;
    click(orderProbe, 2);
    EXPECT_EQ(params.pow, 0);  // 1 - 5 = -4, then the floor
    EXPECT_EQ(params.h, 1);
    EXPECT_TRUE(screen.visible(Command12));
    EXPECT_TRUE(screen.visible(Command29));
}

TEST_F(Click, FloorLeavesPositiveValuesAlone)
{
    params.pow = 7;
    click(orderProbe, 1);
    EXPECT_EQ(params.pow, 2);
}

TEST_F(Click, WritesTheSelectedLineAndReplacesTheOldText)
{
    click(orderProbe, 3);
    EXPECT_EQ(screen.speech, u"三");
    click(orderProbe, 1);
    EXPECT_EQ(screen.speech, u"一");
}

TEST_F(Click, ARuleThatHoldsForAVisibleButtonChangesNothingAndNoButtonIsHidden)
{
    // From zero, pow is floored back to 0 and h becomes 1, so this first click already opens both
    // buttons.
    click(orderProbe, 1);
    const ScreenState before = screen;
    click(orderProbe, 1);
    EXPECT_EQ(screen.buttonVisible, before.buttonVisible);
    // The floor lifts pow to 0 again, but h ends at -99 and fails both rules.
    params = {.pow = -100, .h = -100};
    click(orderProbe, 1);
    EXPECT_TRUE(screen.visible(Command12));  // the rule fails now, but nothing hides a button
}

TEST_F(Click, ParametersStopAtTheEndsOfTheirRange)
{
    constexpr CommandDef push{.button = Command9, .picks = 1, .lines = std::span(threeLines).first<1>(),
                              .changes = {{love, +8}, {h, -8}}};
    // 32764 + 8 would be 32772 and -32765 - 8 would be -32773, both outside 16 bits. The second
    // click starts at the limits and must stay there.
    params.love = std::numeric_limits<std::int16_t>::max() - 3;
    params.h = std::numeric_limits<std::int16_t>::min() + 3;
    click(push, 1);
    EXPECT_EQ(params.love, 32767);
    EXPECT_EQ(params.h, -32768);
    click(push, 1);
    EXPECT_EQ(params.love, 32767);
    EXPECT_EQ(params.h, -32768);
}

TEST(AddClamped, Saturates)
{
    EXPECT_EQ(addClamped(32767, 1), 32767);
    EXPECT_EQ(addClamped(-32768, -1), -32768);
    EXPECT_EQ(addClamped(32766, 1), 32767);
    EXPECT_EQ(addClamped(-5, 3), -2);
}

TEST(PictureStack, ShowingABoxHidesTheBoxesAboveItAndKeepsTheOnesBelow)
{
    ScreenState screen = ScreenState::startState();
    ASSERT_EQ(screen.topPicture(), Image3);
    // Set directly, since showPicture(Image1) would hide Image3, as the end of this test shows.
    screen.boxVisible[depth(Image1)] = true;
    screen.showPicture(Image12);
    screen.showPicture(Image7);
    EXPECT_FALSE(screen.visible(Image12));
    EXPECT_EQ(screen.topPicture(), Image7);
    EXPECT_TRUE(screen.visible(Image3));
    EXPECT_TRUE(screen.visible(Image1));
    screen.showPicture(Image3);
    EXPECT_EQ(screen.topPicture(), Image3);
    EXPECT_FALSE(screen.visible(Image7));
    EXPECT_TRUE(screen.visible(Image1));  // still there, covered by Image3
    screen.showPicture(Image1);
    EXPECT_EQ(screen.topPicture(), Image1);
    // Image1 has the last depth, so every other box lies above it and must now be hidden.
    for (std::size_t d = 0; d + 1 < boxCount; ++d)
        EXPECT_FALSE(screen.boxVisible[d]) << d;
}

TEST(StartState, ShowsTwoBlanksTheDefaultPictureAndSixteenButtons)
{
    const ScreenState screen = ScreenState::startState();
    EXPECT_EQ(screen.speech, u"  ");
    EXPECT_EQ(screen.topPicture(), Image3);
    for (std::size_t d = 0; d < boxCount; ++d)
        EXPECT_EQ(screen.boxVisible[d], static_cast<Box>(d) == Image3) << d;
    constexpr Button visible[] = {Command1, Command2, Command3, Command5, Command6, Command7,
                                  Command8, Command9, Command11, Command13, Command16, Command21,
                                  Command27, Command31, Command32, Command34};
    // Starts at 1 because slot 0 is no button. Hidden buttons are checked as well as visible ones.
    for (std::size_t b = 1; b < buttonSlots; ++b) {
        const bool expected = std::find(std::begin(visible), std::end(visible), static_cast<Button>(b)) !=
                              std::end(visible);
        EXPECT_EQ(screen.buttonVisible[b], expected) << "Command" << b;
    }
}

}  // namespace
}  // namespace velune
