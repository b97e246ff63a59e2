// How a running level is decided: objectives met, a forced end with its
// result, a lost mini-game; what the end sequence is told.
#include <gtest/gtest.h>

#include "tests/world/controller/controller_play_fixture.h"
#include "world/level_end/level_end.h"

namespace {

using ControllerEndTest = ControllerPlayFixture;

TEST_F(ControllerEndTest, TheLevelIsWonOnceItsResourceGoalsAreMet)
{
    // This goal replaces the fixture's default of 99 gold, so four of the third resource are
    // enough to win.
    ASSERT_TRUE(Start(R"(quest_res="0,0,4")"));
    Frames(3);
    EXPECT_TRUE(control.IsRunning());
    // The empty check comes first because back() on an empty vector is undefined.
    EXPECT_TRUE(host.music.empty() || host.music.back() != "win_theme");
    // A command is left waiting so that the end of the level has something to drop, both the entry
    // and its flag.
    control.Queue().Push(Object(2));

    economy.SetQuestCounters({0, 0, 4});
    // Meeting the goal does nothing by itself; the tick compares the counters with it and decides
    // the level.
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
    // Results 1 and 3 reach the end sequence as given. The others, 0, 4 and -7, are all reported
    // as 0, yet the level still counts as ended by force.
    const struct
    {
        int result;
        int forced;
    } cases[] = {{1, 1}, {3, 3}, {0, 0}, {4, 0}, {-7, 0}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Start());
        control.ForceLevelEnd(c.result);
        // The request is only noted here. The level goes on running until the next tick picks it
        // up.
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
    // The last case left a forced end behind. A restart has to drop it and put the result back to
    // -1, otherwise the frame below would decide the new run straight away.
    ASSERT_TRUE(control.Restart());
    EXPECT_FALSE(control.IsForcedEnd());
    EXPECT_EQ(control.GetForcedResult(), -1);
    Frames(1);
    EXPECT_TRUE(control.IsRunning());
}

TEST_F(ControllerEndTest, ALostLevelStopsPlayWithoutTheWinMusic)
{
    ASSERT_TRUE(Start());
    // Unlike a forced end, a loss takes effect inside the call, so the checks that follow need no
    // tick.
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
    // Two frames of 20 ms each.
    EXPECT_EQ(level.gameTime, 40);
    economy.ActivateBonus(5);
    Frames(2);
    // Two more frames pass under the bonus and add nothing. Once it has ended, a single frame
    // brings the clock from 40 to 60.
    EXPECT_EQ(level.gameTime, 40);
    economy.EndBonus(5);
    Frames(1);
    EXPECT_EQ(level.gameTime, 60);
}

TEST_F(ControllerEndTest, DestroyedQuestObjectsCountedByTheEconomyOpenGatedTargets)
{
    ASSERT_TRUE(Start());
    LevelObject& tree = Object(10);
    // Waypoint 2 links to this tree, so the flags set here decide what CheckCommand says about the
    // waypoint as a click target.
    tree.flags |= kFlagAfterDestroy | kFlagPulsing;
    control.SetClickTarget(&Object(2));
    EXPECT_EQ(control.CheckCommand(), LevelController::kQuestObjectsLeft);
    economy.OnObstacleCleared(tree);
    // The tree is the level's one quest object, so clearing it makes both numbers 1, and the same
    // target, not set again, turns ready.
    EXPECT_EQ(control.GetQuestObjects(), (std::array<int, 2>{1, 1}));
    EXPECT_EQ(control.CheckCommand(), LevelController::kReady);
}

} // namespace

#include <cmath>

#include "engine/effects/effect_manager.h"
#include "tests/engine/effects/effect_fixture.h"
#include "tools/effectgen/pyro_writer.h"

namespace {

// The end sequence drawn: the darkening and the fireworks, whose effect
// file is one that runs for ever.
class EndShadeTest : public ControllerPlayFixture
{
protected:
    void SetUp() override
    {
        // A fatal assertion only leaves the function it stands in, so without this wrapper a
        // failed base set-up would carry on here.
        ASSERT_NO_FATAL_FAILURE(ControllerPlayFixture::SetUp());
        const std::vector<uint8_t> bytes = WritePyroFile(EffectOf({LayerSpec{}}));
        Write("effects/firework.pyro", std::string(bytes.begin(), bytes.end()));
        // The base class mounted the content before the effect file was written, so it has to be
        // mounted again to be found.
        Mount();
        CreateEffectManager();
        g_effectManager->Init();
        ASSERT_TRUE(Start());
    }

    void TearDown() override
    {
        // The level goes first, while the effect manager still exists. The base class unloads once
        // more afterwards, which therefore has to work on a level already unloaded.
        control.UnloadLevel();
        delete g_effectManager;
        g_effectManager = nullptr;
        ControllerPlayFixture::TearDown();
    }

    // The alpha of the black quad over the whole view, -1 when none.
    int ShadeAlpha()
    {
        const Rect view = control.GetCameraView();
        int alpha = -1;
        for (const DrawnQuad& quad : Quads()) {
            // The order of the corners is not relied on: the extremes of all of them are compared
            // with the view. Y grows upwards, so the top is the largest y.
            float left = quad.corners[0].x, right = left, top = quad.corners[0].y, bottom = top;
            for (const QuadVertex& corner : quad.corners) {
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
                top = std::max(top, corner.y);
                bottom = std::min(bottom, corner.y);
            }
            // The mask leaves the alpha out of the test for black. If several quads match, the
            // last one drawn gives the result.
            if ((quad.Colour() & 0xFFFFFFu) == 0 && left == view.x1 && right == view.x2 &&
                top == view.y1 && bottom == view.y2)
                alpha = quad.Alpha();
        }
        return alpha;
    }
};

TEST_F(EndShadeTest, TheLevelDarkensToAFixedShadeWithAFireworkEverySecond)
{
    control.Draw(16.0f);
    EXPECT_EQ(ShadeAlpha(), -1) << "not while the level runs";
    EXPECT_EQ(control.EndEffects().Size(), 0u);

    control.ForceLevelEnd(3);
    // This tick decides the level and already counts towards the state time, which is why the
    // steps below start from 20 ms.
    control.Tick(20.0f);
    ASSERT_EQ(control.GetStateTime(), 20.0f);
    // The alpha is half the state time in ms until it stops at 192: 20 + 80 = 100 gives 50, 100 +
    // 284 = 384 gives 192, and 5000 still gives 192.
    const struct
    {
        float tick;
        int alpha;
    } steps[] = {{80.0f, 50}, {284.0f, 192}, {4616.0f, 192}};
    for (const auto& step : steps) {
        control.Tick(step.tick);
        control.Draw(16.0f);
        EXPECT_EQ(ShadeAlpha(), step.alpha) << control.GetStateTime();
    }
    ASSERT_EQ(control.EndEffects().Size(), 1u) << "the first goes up at once";
    const Vec2 spot = control.EndEffects().At(0).point;
    // The view is 1280 x 720 around the origin, so fireworks start at least 100 units from the
    // sides and within the lowest 100 units.
    EXPECT_LE(std::fabs(spot.x), 640.0f - 100.0f);
    EXPECT_GE(spot.y, -360.0f);
    EXPECT_LE(spot.y, -360.0f + 100.0f);
    EXPECT_EQ(control.EndEffects().At(0).GetName(), "firework");
    // Fireworks are timed by the drawing, not by the ticks. The first went up in the first of the
    // three draws, and 16 + 16 + 968 makes exactly 1000 ms since then, which is not yet enough;
    // one more ms is.
    control.Draw(968.0f);
    EXPECT_EQ(control.EndEffects().Size(), 1u);
    control.Draw(1.0f);
    EXPECT_EQ(control.EndEffects().Size(), 2u) << "more than a second later";
}

TEST_F(EndShadeTest, ALostLevelDarkensWithoutFireworks)
{
    control.LoseLevel();
    control.Tick(100.0f);
    // Two seconds of drawing would be ample for a firework on a level that was not lost.
    control.Draw(2000.0f);
    EXPECT_EQ(ShadeAlpha(), 50);
    EXPECT_EQ(control.EndEffects().Size(), 0u);
}

} // namespace
