#pragma once
// Short names for writing command definitions: `using namespace velune::define;` in a
// definition file only.
#include "../command.h"

namespace velune::define {
using enum Param;
using enum Button;
using enum Box;
using enum Comparison::Op;
}  // namespace velune::define
