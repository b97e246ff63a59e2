/*
 * Pins the scoring functions with tables of inputs and results: the medal from the elapsed time,
 * the score from the time left, medal and goods, and the crystal reward from the old and new
 * medal.
 */
#include "world/level_end/medal_score.h"

#include <gtest/gtest.h>

#include <tuple>

// The hard limit itself, 100000 ms, still earns 2, while the normal limit itself is already too
// late for 1. A forced value from 1 to 3 gives the index one below it; 7 is outside that range, so
// the time decides.
TEST(MedalIndexTest, FollowsTheLimitsUnlessTheResultIsForced)
{
    // Limits: normal 200 s, hard 100 s.
    for (const auto& [elapsed, forced, medal] :
         {std::tuple(0, 0, 2), std::tuple(100000, 0, 2), std::tuple(100001, 0, 1),
          std::tuple(199999, 0, 1), std::tuple(200000, 0, 0), std::tuple(900000, 0, 0),
          std::tuple(900000, 3, 2), std::tuple(0, 1, 0), std::tuple(150000, 2, 1),
          std::tuple(150000, 7, 1)})
        EXPECT_EQ(MedalIndex(elapsed, 200, 100, forced), medal) << elapsed << " forced " << forced;
}

TEST(LevelScoreTest, WeighsTimeMedalAndStockWithinBounds)
{
    // 60 s left gives 3 * 60000 / 100 = 1800, medal 1 gives 4000 and 15 goods 150: 5950. With 600
    // s left the sum of 25000 is cut to 15000, and relaxed gives half of that. Relaxed with goods
    // can round below the half: 5370, not 5375.
    const std::array<int, 3> stock{10, 5, 0};
    const std::array<int, 3> none{0, 0, 0};
    for (const auto& [remaining, norm, hard, medal, goods, relaxed, score] :
         {std::tuple(60000, 200, 100, 1, stock, false, 5950),
          std::tuple(120000, 200, 100, 2, stock, false, 10750),
          std::tuple(120000, 200, 100, 2, stock, true, 5370),
          std::tuple(0, 200, 100, 0, none, false, 1000),
          std::tuple(600000, 200, 100, 2, none, false, 15000),
          std::tuple(600000, 200, 100, 2, none, true, 7500),
          std::tuple(0, 200, 100, 0, std::array<int, 3>{99, 0, 0}, true, 990),
          // No span between the limits: no time term, and no division by zero.
          std::tuple(60000, 100, 100, 1, none, false, 4000),
          std::tuple(60000, 100, 150, 1, none, false, 4000)})
        EXPECT_EQ(LevelScore(remaining, norm, hard, medal, goods, relaxed), score)
            << remaining << " " << norm << "/" << hard << " medal " << medal << " relaxed "
            << relaxed;
}

TEST(CrystalRewardTest, ReadsTheRepeatKeyUnlessTheMedalIsWorse)
{
    EXPECT_EQ(CrystalRewardKey(1, 0, 1), "ct_crystals_ep1_level_repeat_1");
    EXPECT_EQ(CrystalRewardKey(2, 2, 3), "ct_crystals_ep2_level_repeat_3");
    // An equal medal still counts as a repeat.
    EXPECT_EQ(CrystalRewardKey(4, 3, 3), "ct_crystals_ep4_level_repeat_3");
    EXPECT_EQ(CrystalRewardKey(1, 3, 2), "ct_crystals_ep1_level_2");
    EXPECT_EQ(CrystalReward(nullptr, 1, 0, 3), 1);
}
