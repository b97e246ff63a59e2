/*
 * Pins down the seeded generator, the half-open ranges built on it and the scripted source that
 * can stand in for it. Tests that draw from the generator seed it first, so their results repeat
 * from run to run. While a ScriptedRandom is alive, Random and RandomRange take their draws from
 * it; when it goes, the generator carries on from where it stood.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"

#include <climits>
#include <set>
#include <vector>

namespace {
std::vector<int> Draw(int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(Random());
    return values;
}
} // namespace

TEST(Random, SeedGivesARepeatableSequence)
{
    SeedRandom(1234);
    const std::vector<int> first = Draw(50);
    SeedRandom(1234);
    EXPECT_EQ(Draw(50), first);
    SeedRandom(1235);
    EXPECT_NE(Draw(50), first);
}

TEST(Random, ValuesSpanFifteenBits)
{
    SeedRandom(7);
    int lowest = INT_MAX;
    int highest = INT_MIN;
    for (int value : Draw(100000)) {
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LT(lowest, 100);
    EXPECT_LE(highest, kRandomMax);
    EXPECT_GT(highest, kRandomMax - 100);
}

TEST(RandomRange, StaysBelowTheUpperBound)
{
    SeedRandom(99);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(RandomRange(0, 1), 0);
        const int value = RandomRange(5, 10);
        EXPECT_GE(value, 5);
        EXPECT_LE(value, 9);
        seen.insert(value);
    }
    // Five distinct values within 5 to 9 mean that each of them came up.
    EXPECT_EQ(seen.size(), 5u);
}

TEST(RandomRange, EmptyOrReversedRangeGivesTheLowerBound)
{
    EXPECT_EQ(RandomRange(4, 4), 4);
    EXPECT_EQ(RandomRange(10, 5), 10);
    // Subtracting these bounds would overflow an int, so they have to be compared first.
    EXPECT_EQ(RandomRange(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomRange, FullIntRangeDoesNotOverflow)
{
    SeedRandom(3);
    for (int i = 0; i < 100; ++i) {
        // The span needs more than 31 bits, yet one draw adds at most kRandomMax to the lower
        // bound.
        const int value = RandomRange(INT_MIN, INT_MAX);
        EXPECT_GE(value, INT_MIN);
        EXPECT_LE(value, INT_MIN + kRandomMax);
    }
}

TEST(RandomSourceTest, ScriptAnswersTheDrawsThenTheGeneratorReturns)
{
    SeedRandom(7);
    const int expected = Random();
    // Seeding again puts the generator back just before the draw stored in expected.
    SeedRandom(7);
    {
        ScriptedRandom script{5, 40000, 9};
        EXPECT_EQ(Random(), 5);
        EXPECT_EQ(Random(), 40000 & kRandomMax);
        // The range is 4 wide, so a draw of 9 gives 10 + 9 % 4 = 11.
        EXPECT_EQ(RandomRange(10, 14), 10 + 9 % 4);
        EXPECT_EQ(Random(), 9); // the last value repeats
        EXPECT_EQ(script.Draws(), 4);
    }
    EXPECT_EQ(Random(), expected); // the generator did not advance meanwhile
}
