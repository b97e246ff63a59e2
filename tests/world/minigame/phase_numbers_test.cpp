// Target numbers: never the last one again, every number in reach, and no
// endless draw for phases with fewer than two numbers.
#include <set>

#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "tests/support/scripted_random.h"
#include "world/minigame/phase_numbers.h"

namespace {

TEST(PhaseNumbersTest, DrawsNeverRepeatAndReachEveryNumber)
{
    SeedRandom(12345);
    for (const int speed : {2, 3, 5}) {
        std::set<int> seen;
        int last = -1;
        for (int draw = 0; draw < 1000; ++draw) {
            const int number = DrawPhaseNumber(speed, last);
            ASSERT_GE(number, 1) << speed;
            ASSERT_LE(number, speed) << speed;
            ASSERT_NE(number, last) << speed << " draw " << draw;
            seen.insert(number);
            last = number;
        }
        EXPECT_EQ(static_cast<int>(seen.size()), speed) << speed;
        // After a phase start any number can come first.
        std::set<int> first;
        for (int start = 0; start < 200; ++start)
            first.insert(DrawPhaseNumber(speed, -1));
        EXPECT_EQ(static_cast<int>(first.size()), speed) << speed;
    }
}

TEST(PhaseNumbersTest, EachDrawTakesOneRandomValueEvenWhenItRepeatsTheLast)
{
    // A generator stuck on one value must not keep the draw waiting.
    ScriptedRandom random{1};
    EXPECT_EQ(DrawPhaseNumber(3, -1), 2);
    EXPECT_EQ(DrawPhaseNumber(3, 2), 3);
    EXPECT_EQ(DrawPhaseNumber(3, 3), 2);
    EXPECT_EQ(random.Draws(), 3);
}

TEST(PhaseNumbersTest, FewerThanTwoNumbersAlwaysDrawOne)
{
    ScriptedRandom random{7};
    for (const int speed : {1, 0, -4})
        for (const int last : {-1, 1, 3})
            EXPECT_EQ(DrawPhaseNumber(speed, last), 1) << speed << " " << last;
    EXPECT_EQ(random.Draws(), 0);
}

} // namespace
