#pragma once
#include "command.h"
#include "params.h"
#include "random_source.h"
#include "screen_state.h"

namespace velune {

struct Answer {
    int pick;
    int line;
};

// One click of an answering command: re-seed, pick, select the reply, show the picture,
// write the reply, change the parameters, apply the floor rule, test the reveal rules.
Answer answer(const CommandDef& command, Params& params, ScreenState& screen, RandomSource& random);

// The status button: writes the status line, changes nothing else.
void showStatus(const Params& params, ScreenState& screen);

}  // namespace velune
