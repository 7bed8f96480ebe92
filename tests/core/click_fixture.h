#pragma once
#include <gtest/gtest.h>

#include "core/commands.h"
#include "core/frame.h"
#include "forced_random.h"

namespace velune::testing {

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
};

}  // namespace velune::testing
