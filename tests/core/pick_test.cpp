/*
 * Checks how a draw from 0 up to, but not including, 1 becomes a pick from 1 to n, and that the
 * clock-seeded source keeps to that range. The values of n come from the command table, so a
 * command with a new range is covered without a change here. The pick tests use fixed draws; the
 * two ClockRandom tests use real ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/commands.h"
#include "core/random_source.h"

namespace velune {
namespace {

// 1 - 2^-24, the largest float below 1.
constexpr float largestBelowOne = 0x1.fffffep-1f;

std::set<int> pickRangesInUse()
{
    // A set, so that a range shared by several commands is tested once.
    std::set<int> ranges;
    for (const CommandDef* command : answeringCommands())
        ranges.insert(command->picks);
    return ranges;
}

TEST(Pick, StaysWithinOneToNForEveryRangeInUse)
{
    ASSERT_FALSE(pickRangesInUse().empty());
    for (int n : pickRangesInUse()) {
        SCOPED_TRACE(n);
        EXPECT_EQ(pickFrom(0.0f, n), 1);
        EXPECT_EQ(pickFrom(largestBelowOne, n), n);
        // The last float under 1/n is still in the first band.
        EXPECT_EQ(pickFrom(std::nextafter(1.0f / static_cast<float>(n), 0.0f), n), 1);
        // Every value of the top band still gives n, never n + 1.
        for (float r = largestBelowOne; r > 1.0f - 1.0f / static_cast<float>(n) + 1e-6f;
             r = std::nextafter(r, 0.0f) - 1e-4f)
            EXPECT_EQ(pickFrom(r, n), n) << r;
    }
}

TEST(Pick, EveryPickIsReachedAndEquallyWide)
{
    for (int n : pickRangesInUse()) {
        SCOPED_TRACE(n);
        // Slots 0 and n + 1 catch a pick that is one out, so it is counted and not written outside
        // the vector.
        std::vector<int> hits(static_cast<std::size_t>(n) + 2, 0);
        // A power of two below 2^24 keeps i / steps exact in a float. For n = 45 a pick gets about
        // 23301.7 hits, hence the tolerance of 2 below.
        constexpr int steps = 1 << 20;
        for (int i = 0; i < steps; ++i)
            ++hits[static_cast<std::size_t>(pickFrom(static_cast<float>(i) / steps, n))];
        EXPECT_EQ(hits[0], 0);
        EXPECT_EQ(hits[static_cast<std::size_t>(n) + 1], 0);
        for (int pick = 1; pick <= n; ++pick)
            EXPECT_NEAR(hits[static_cast<std::size_t>(pick)], steps / n, 2) << pick;
    }
}

TEST(ClockRandom, DrawsStayBelowOneAndSpreadOverTheRange)
{
    ClockRandom random;
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        if (i % 1000 == 0)
            random.reseed();
        const float r = random.draw();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

TEST(ClockRandom, ReseedingFromTheClockGivesDifferentDraws)
{
    ClockRandom random;
    std::set<float> firstDraws;
    for (int i = 0; i < 50; ++i) {
        random.reseed();
        firstDraws.insert(random.draw());
    }
    // Up to nine of the 50 first draws may repeat an earlier one.
    EXPECT_GT(firstDraws.size(), 40u);
}

}  // namespace
}  // namespace velune
