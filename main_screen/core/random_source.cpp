#include "random_source.h"

#include <algorithm>
#include <chrono>

namespace velune {

void ClockRandom::reseed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto bits = static_cast<std::uint64_t>(ticks);
    std::seed_seq seq{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
    engine_.seed(seq);
}

float ClockRandom::draw()
{
    // The top 24 bits of one output make a float with every step exactly representable,
    // so the largest value is 1 - 2^-24. (std::generate_canonical may round up to 1.)
    return static_cast<float>(engine_() >> 8) * 0x1p-24f;
}

int pickFrom(float r, int n)
{
    const int pick = static_cast<int>(static_cast<double>(r) * n) + 1;
    return std::clamp(pick, 1, n);
}

}  // namespace velune
