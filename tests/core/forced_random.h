#pragma once
#include <string>

#include "core/random_source.h"

namespace velune::testing {

// A random source that makes the next draw give a chosen pick, and logs what was asked of it.
class ForcedRandom final : public RandomSource {
public:
    void force(int pick, int picks) { value_ = (static_cast<float>(pick) - 0.5f) / static_cast<float>(picks); }
    void forceValue(float value) { value_ = value; }
    void reseed() override { log += 'S'; }
    float draw() override
    {
        log += 'D';
        return value_;
    }

    std::string log;  // 'S' for a re-seed, 'D' for a draw, in call order

private:
    float value_ = 0.0f;
};

}  // namespace velune::testing
