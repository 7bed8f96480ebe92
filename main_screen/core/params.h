#pragma once
#include <cstdint>

#include "ids.h"

namespace velune {

// The main screen's public numbers. love, pow and h are the hidden parameters; num and cha
// are declared beside them and never used. One Params lives for the whole program, so the
// values survive the main window being closed and opened again.
struct Params {
    std::int16_t num = 0;
    std::int16_t cha = 0;
    std::int16_t love = 0;
    std::int16_t pow = 0;
    std::int16_t h = 0;

    std::int16_t& operator[](Param p);
    std::int16_t operator[](Param p) const;
};

// Adds amount to value; a result outside the 16-bit range stops at its end.
std::int16_t addClamped(std::int16_t value, int amount);

}  // namespace velune
