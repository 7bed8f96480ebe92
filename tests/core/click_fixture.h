#pragma once
#include <gtest/gtest.h>

#include <span>
#include <stdexcept>

#include "core/commands.h"
#include "core/frame.h"
#include "forced_random.h"

namespace velune::testing {

// love, pow and h, in that order.
struct Triple {
    std::int16_t love, pow, h;
};

// One click from a given state: the values it ends with and the picture on top.
struct ClickCase {
    Button button;
    int pick;
    Triple before, after;
    Box picture;
};

// One click from a given state, and whether it leaves a button revealed.
struct RevealCase {
    Button button;
    Triple before;
    Button revealed;
    bool expected;
};

// The main screen's state in a test: parameters, a fresh screen and a forced random source.
struct ClickFixture : ::testing::Test {
    Params params;
    ScreenState screen = ScreenState::startState();
    ForcedRandom random;

    static const CommandDef& command(Button button)
    {
        const CommandDef* found = commandFor(button);
        if (!found)
            throw std::logic_error("no answering command on that button");
        return *found;
    }

    Answer click(Button button, int pick)
    {
        const CommandDef& c = command(button);
        random.force(pick, c.picks);
        return answer(c, params, screen, random);
    }

    std::u16string_view line(Button button, int number) const
    {
        return command(button).lines[static_cast<std::size_t>(number - 1)];
    }

    void startFrom(Triple values)
    {
        params = {.love = values.love, .pow = values.pow, .h = values.h};
        screen = ScreenState::startState();
    }

    // Each case from a fresh screen on which another outfit was shown before.
    void checkClicks(std::span<const ClickCase> cases)
    {
        for (const ClickCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << "Command" << slot(c.button) << " pick " << c.pick);
            startFrom(c.before);
            screen.showPicture(Box::Image12);
            const Answer a = click(c.button, c.pick);
            EXPECT_EQ(screen.speech, line(c.button, a.line));
            EXPECT_EQ(params.love, c.after.love);
            EXPECT_EQ(params.pow, c.after.pow);
            EXPECT_EQ(params.h, c.after.h);
            EXPECT_EQ(screen.topPicture(), c.picture);
            if (c.picture == Box::Image4) {
                EXPECT_TRUE(screen.visible(Box::Image3));  // the expression lies over the default look
            }
        }
    }

    void checkReveals(std::span<const RevealCase> cases)
    {
        for (const RevealCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << "Command" << slot(c.button) << " from " << c.before.love
                                              << ", " << c.before.pow << ", " << c.before.h);
            startFrom(c.before);
            click(c.button, 1);
            EXPECT_EQ(screen.visible(c.revealed), c.expected);
        }
    }
};

}  // namespace velune::testing
