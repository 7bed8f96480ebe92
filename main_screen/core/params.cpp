/*
 * Gives the hidden parameters access by enum value and does their arithmetic without wrapping
 * around.
 */
#include "params.h"

#include <algorithm>
#include <limits>

namespace velune {

std::int16_t& Params::operator[](Param p)
{
    switch (p) {
    case Param::love: return love;
    case Param::pow: return pow;
    case Param::h: break;
    }
    return h;
}

std::int16_t Params::operator[](Param p) const
{
    // Reuses the writable lookup; the cast is harmless because the result is only read and
    // returned as a copy.
    return const_cast<Params&>(*this)[p];
}

std::int16_t addClamped(std::int16_t value, int amount)
{
    constexpr int lo = std::numeric_limits<std::int16_t>::min();
    constexpr int hi = std::numeric_limits<std::int16_t>::max();
    // The sum is made in int, so 32766 + 3 reaches 32769 before it is cut to 32767.
    return static_cast<std::int16_t>(std::clamp(value + amount, lo, hi));
}

}  // namespace velune
