/*
 * Makes awards on a real AchievementAwards with fakes around it and checks each effect where it
 * lands: the bit in the store, the trophy on the screen, the save count and the reports to the
 * hook. Indexes 0 to 20 are the ordinary awards; 21 follows from holding them all.
 */
#include "world/level_end/achievement_awards.h"

#include <gtest/gtest.h>

#include "tests/world/level_end/level_end_fakes.h"

namespace {
class AchievementAwardsTest : public testing::Test
{
protected:
    FakeProgressStore store;
    TrophyScreen screen;
    RecordingAwards awards{store, screen};
};
} // namespace

TEST_F(AchievementAwardsTest, AnAwardSetsItsBitQueuesItsTrophySavesAndReportsOnce)
{
    awards.Award(7);
    awards.Award(7);
    EXPECT_EQ(store.progress.achievements, 1u << 7);
    EXPECT_TRUE(awards.Has(7));
    EXPECT_FALSE(awards.Has(6));
    EXPECT_EQ(screen.trophies, std::vector<int>{7});
    EXPECT_EQ(store.saves, 1);
    // One of the 21 ordinary awards is held, so 21 is reported at 100 / 21, about 4.8 of 100.
    const std::vector<HookReport> expected = {{7, 100.0f}, {21, 100.0f / 21.0f}};
    EXPECT_EQ(awards.reports, expected);
}

TEST_F(AchievementAwardsTest, TheLastOfTheOrdinaryAwardsAlsoAwardsTwentyOne)
{
    for (int i = 0; i < 20; ++i)
        awards.Award(i);
    EXPECT_FALSE(awards.Has(21));
    awards.Award(20);
    awards.Award(20);
    EXPECT_TRUE(awards.Has(21));
    EXPECT_EQ(store.progress.achievements, (1u << 22) - 1);
    ASSERT_EQ(screen.trophies.size(), 22u);
    EXPECT_EQ(screen.trophies.back(), 21);
    // One save for each of the 22 awards, the automatic one included; the repeated Award(20) adds
    // none.
    EXPECT_EQ(store.saves, 22);
    EXPECT_EQ(awards.reports.back(), (HookReport{21, 100.0f}));
}

TEST_F(AchievementAwardsTest, IndexesOutsideTheSetAndAMissingPlayerChangeNothing)
{
    awards.Award(-1);
    awards.Award(22);
    // Bit 31 would still fit the mask, so the limit is the number of awards and not the width.
    awards.Award(31);
    awards.ReportProgress(40, 0.5f);
    store.hasPlayer = false;
    awards.Award(3);
    awards.ReportProgress(3, 0.5f);
    EXPECT_FALSE(awards.Has(3));
    EXPECT_EQ(store.progress.achievements, 0u);
    EXPECT_TRUE(screen.trophies.empty());
    EXPECT_EQ(store.saves, 0);
    EXPECT_TRUE(awards.reports.empty());
}

TEST_F(AchievementAwardsTest, ProgressReachesTheHookOnlyBeforeTheAward)
{
    awards.ReportProgress(3, 0.25f);
    awards.Award(3);
    // Emptied so that only the call made after the award could fill it.
    awards.reports.clear();
    awards.ReportProgress(3, 0.5f);
    EXPECT_TRUE(awards.reports.empty());
}
