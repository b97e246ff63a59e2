// How a running level is decided: objectives met, a forced end with its
// result, a lost mini-game; what the end sequence is told.
#include <gtest/gtest.h>

#include "tests/world/controller/controller_play_fixture.h"
#include "world/level_end/level_end.h"

namespace {

using ControllerEndTest = ControllerPlayFixture;

TEST_F(ControllerEndTest, TheLevelIsWonOnceItsResourceGoalsAreMet)
{
    ASSERT_TRUE(Start(R"(quest_res="0,0,4")"));
    Frames(3);
    EXPECT_TRUE(control.IsRunning());
    EXPECT_TRUE(host.music.empty() || host.music.back() != "win_theme");
    control.Queue().Push(Object(2));

    economy.SetQuestCounters({0, 0, 4});
    Frames(1);
    EXPECT_FALSE(control.IsRunning());
    EXPECT_EQ(level.state, Level::kStateDecided);
    EXPECT_EQ(host.music.back(), "win_theme");
    EXPECT_TRUE(control.Queue().Empty());
    EXPECT_FALSE(Object(2).Has(kFlagQueued));
    const LevelEndRun run = control.DescribeRun();
    EXPECT_FALSE(run.lost);
    EXPECT_FALSE(run.forcedEnd);
    EXPECT_EQ(run.forcedResult, 0);
}

TEST_F(ControllerEndTest, AForcedEndDecidesOnTheNextTickWithItsResult)
{
    const struct
    {
        int result;
        int forced;
    } cases[] = {{1, 1}, {3, 3}, {0, 0}, {4, 0}, {-7, 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Start());
        control.ForceLevelEnd(c.result);
        EXPECT_TRUE(control.IsRunning()) << c.result;
        Frames(1);
        EXPECT_FALSE(control.IsRunning()) << c.result;
        EXPECT_EQ(level.state, Level::kStateDecided) << c.result;
        const LevelEndRun run = control.DescribeRun();
        EXPECT_TRUE(run.forcedEnd) << c.result;
        EXPECT_FALSE(run.forcedByCheat) << c.result;
        EXPECT_EQ(run.forcedResult, c.forced) << c.result;
        EXPECT_EQ(run.episode, 1);
        EXPECT_EQ(run.level, 1);
    }
    ASSERT_TRUE(control.Restart());
    EXPECT_FALSE(control.IsForcedEnd());
    EXPECT_EQ(control.GetForcedResult(), -1);
    Frames(1);
    EXPECT_TRUE(control.IsRunning());
}

TEST_F(ControllerEndTest, ALostLevelStopsPlayWithoutTheWinMusic)
{
    ASSERT_TRUE(Start());
    control.LoseLevel();
    EXPECT_TRUE(control.IsLost());
    EXPECT_EQ(control.GetStateTime(), 0.0f);
    EXPECT_NE(host.music.back(), "win_theme");
    EXPECT_TRUE(control.DescribeRun().lost);
    // Nothing more decides it.
    control.ForceLevelEnd(3);
    Frames(1);
    EXPECT_NE(host.music.back(), "win_theme");
    ASSERT_TRUE(control.LoadAndStart());
    EXPECT_FALSE(control.IsLost());
}

TEST_F(ControllerEndTest, TheLevelClockStandsWhileTheClockBonusRuns)
{
    ASSERT_TRUE(Start());
    Frames(2);
    EXPECT_EQ(level.gameTime, 40);
    economy.ActivateBonus(5);
    Frames(2);
    EXPECT_EQ(level.gameTime, 40);
    economy.EndBonus(5);
    Frames(1);
    EXPECT_EQ(level.gameTime, 60);
}

TEST_F(ControllerEndTest, DestroyedQuestObjectsCountedByTheEconomyOpenGatedTargets)
{
    ASSERT_TRUE(Start());
    LevelObject& tree = Object(10);
    tree.flags |= kFlagAfterDestroy | kFlagPulsing;
    control.SetClickTarget(&Object(2));
    EXPECT_EQ(control.CheckCommand(), LevelController::kQuestObjectsLeft);
    economy.OnObstacleCleared(tree);
    EXPECT_EQ(control.GetQuestObjects(), (std::array<int, 2>{1, 1}));
    EXPECT_EQ(control.CheckCommand(), LevelController::kReady);
}

} // namespace
