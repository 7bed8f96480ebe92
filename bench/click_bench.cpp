// How long one click of an answering command takes in the core, with the clock re-seeding
// that every click does, and without it.
#include <benchmark/benchmark.h>

#include "core/commands.h"
#include "core/frame.h"

namespace {

using namespace velune;

class Counter final : public RandomSource {
public:
    void reseed() override {}
    float draw() override
    {
        value_ += 0.618034f;
        if (value_ >= 1.0f)
            value_ -= 1.0f;
        return value_;
    }

private:
    float value_ = 0.0f;
};

template <class Random>
void clickEveryCommand(benchmark::State& state)
{
    Params params;
    ScreenState screen = ScreenState::startState();
    Random random;
    const auto commands = answeringCommands();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(answer(*commands[i], params, screen, random));
        i = (i + 1) % commands.size();
    }
}

void BM_ClickWithClockReseed(benchmark::State& state) { clickEveryCommand<ClockRandom>(state); }
void BM_ClickWithoutReseed(benchmark::State& state) { clickEveryCommand<Counter>(state); }

BENCHMARK(BM_ClickWithClockReseed);
BENCHMARK(BM_ClickWithoutReseed);

}  // namespace
