#pragma once
#include <cstdint>
#include <random>

namespace velune {

// Where every pick's random value comes from. Tests put their own in to force a pick.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // A value uniform in [0, 1); never 1.
    virtual float draw() = 0;
};

// The program's source: re-seeded from the high-resolution clock before every draw.
class ClockRandom final : public RandomSource {
public:
    void reseed() override;
    float draw() override;

private:
    std::mt19937 engine_;
};

// The pick for a value r in [0, 1) and a pick range n: the integer part of r * n, plus 1.
// It lies from 1 to n, also for the largest float below 1.
int pickFrom(float r, int n);

}  // namespace velune
