#pragma once
#include <cstdint>
#include <string>

#include "params.h"

namespace velune {

// " 12" for 12, " 0" for 0, "-3" for -3.
std::u16string numberText(std::int16_t value);

std::u16string statusLine(const Params& params);

}  // namespace velune
