// The controller with the economy and the worker jobs: what a start
// prepares, resumed bars, weather, a worker's job over frames, the camera.
#include <gtest/gtest.h>

#include "tests/world/controller/controller_play_fixture.h"

using ControllerPlayTest = ControllerPlayFixture;

TEST_F(ControllerPlayTest, StartPreparesTheEconomyAndHouses)
{
    // The attributes give one free worker and type bit 0; the houses of the level file add the
    // rest.
    ASSERT_TRUE(Start("workers_free=\"1\" worker_types=\"1\""));
    EXPECT_EQ(level.workerCount, 3); // house value 2 + 1 free
    EXPECT_EQ(control.GetHouse(2), &Object(31));
    EXPECT_EQ(control.GetHouse(3), nullptr); // the house of type 7 has no role
    // Bit 0 comes from the attribute and bit 2 from the special house of type 2, so the mask is 1
    // + 4 = 5. The house of type 7 adds no bit.
    EXPECT_EQ(level.workerTypes, 1 | (1 << 2));
    EXPECT_EQ(control.GetQuestObjects()[0], 1);
    EXPECT_EQ(level.income[1], 1); // the storage's income
    EXPECT_EQ(economy.DeliveryBonus(), 4);
    // The income has to reach the screen as well as the level, or the display would not match what
    // is earned.
    EXPECT_EQ(bars.incomes[1], 1);
}

TEST_F(ControllerPlayTest, WeatherByLevelEffect)
{
    // Rain and snow start 40 units above the top edge (360 + 40 = 400) and sand 40 units left of
    // the left edge (-640 - 40 = -680). Leaves start inside the view. Values 0 and 5 lie outside
    // the known effects and create nothing.
    const struct
    {
        int effect;
        const char* name;
        Vec2 point;
    } cases[] = {
        {0, nullptr, {}},
        {1, "rain", {100.0f, 400.0f}},
        {2, "snow", {0.0f, 400.0f}},
        {3, "sand", {-680.0f, 0.0f}},
        {4, "leaves", {500.0f, 0.0f}},
        {5, nullptr, {}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Start("effect=\"" + std::to_string(c.effect) + "\"")) << c.effect;
        const LevelEffectList& effects = control.WorldEffects();
        // The level is loaded again for each case, so a size of 1 also shows that the previous
        // weather was dropped.
        ASSERT_EQ(effects.Size(), c.name ? 1u : 0u) << c.effect;
        if (!c.name)
            continue;
        EXPECT_EQ(effects.At(0).GetName(), c.name);
        EXPECT_EQ(effects.At(0).point.x, c.point.x);
        EXPECT_EQ(effects.At(0).point.y, c.point.y);
    }
}

TEST_F(ControllerPlayTest, ResumedLevelKeepsItsCountersAndReplaysItsBars)
{
    ASSERT_TRUE(Start("resources=\"5,6,7\""));
    // These numbers differ from what a fresh start would give, 5, 6, 7 and one quest object, so
    // the checks below can tell a resumed level from a restarted one.
    control.SetQuestObjects({4, 2});
    level.resources = {9, 9, 9};
    // A running obstacle bar of the tree, one of no object, a bonus
    // outside 0-5.
    bars.state =
        R"(<obstacle id="10" cur="2000" max="5000"/><obstacle id="99" cur="1" max="9000"/>)"
        R"(<bonus id="9" cur="1" max="1000"/>)";
    // The save has to be written after the changes above and before the load, which reads it back
    // through the host.
    ASSERT_TRUE(level.WriteXml(host.save));
    control.SetResumeSavedLevel(true);
    ASSERT_TRUE(control.LoadAndStart());
    EXPECT_EQ(level.resources, (std::array<int, 3>{9, 9, 9}));
    EXPECT_EQ(control.GetQuestObjects(), (std::array<int, 2>{4, 2}));
    // The tree's bar is started with its max, 5000 ms turned into 5 seconds. The bar of object 99
    // is left out, since there is nothing for it to act on.
    EXPECT_EQ(bars.barSeconds, std::vector<float>{5.0f});
    EXPECT_TRUE(level.savedBars.empty());
    // The bonus with the number 9 must not be taken up as one that stops the clock.
    EXPECT_FALSE(control.IsClockStopped());
}

TEST_F(ControllerPlayTest, TicksMoveTheWorkerThroughItsJobAndDeliverTheYield)
{
    ASSERT_TRUE(Start());
    LevelObject& worker = *level.GetWorker(0);
    WorkerJob& job = *worker.job;
    // The job is put together by hand instead of by a click: the route from home to the tree's
    // waypoint, the same nodes reversed for the way back, and the last path entry as the first
    // destination.
    ASSERT_TRUE(FindRouteFromSpecial(level, 0, &Object(2), job.path));
    job.returnPath.assign(job.path.rbegin(), job.path.rend());
    job.destination = level.GetNodePosition(job.path.back());
    // The worker must be busy and visible before the frames start; the loop below ends when the
    // busy flag goes.
    worker.flags = (worker.flags | kFlagBusy) & ~kFlagHidden;
    worker.SetWorkerAnim(0);
    worker.animation->step = 1;
    // The limit of 1000 frames, 20 seconds of play, turns a job that never ends into a failed
    // check instead of a hang.
    for (int i = 0; i < 1000 && worker.Has(kFlagBusy); ++i)
        Frames(1);
    EXPECT_FALSE(worker.Has(kFlagBusy));
    EXPECT_EQ(bars.barSeconds, std::vector<float>{2.0f}); // the tree's work time
    EXPECT_EQ(level.resources[0], 2 + 4); // the yield and the storage's delivery bonus
    // The clock advances by whole frames only, so it stays a multiple of 20.
    EXPECT_EQ(level.gameTime % static_cast<int>(kFrame), 0);
}

TEST_F(ControllerPlayTest, CameraViewFollowsCentreAndScale)
{
    ASSERT_TRUE(Start());
    // The fixture's virtual screen is 1280 x 720.
    const Rect start = control.GetCameraView();
    EXPECT_EQ(start.x1, -640.0f);
    EXPECT_EQ(start.y1, 360.0f);
    EXPECT_EQ(start.x2, 640.0f);
    EXPECT_EQ(start.y2, -360.0f);
    control.SetCamera({100.0f, -50.0f}, 2.0f);
    const Rect view = control.GetCameraView();
    // The view's centre is the camera position negated, here (-100, 50), and scale 2 doubles the
    // half sizes from 640 x 360 to 1280 x 720, so a larger scale shows more of the level.
    EXPECT_EQ(view.x1, -100.0f - 1280.0f);
    EXPECT_EQ(view.y1, 50.0f + 720.0f);
    EXPECT_EQ(view.x2, -100.0f + 1280.0f);
    EXPECT_EQ(view.y2, 50.0f - 720.0f);
    control.PlayScreenEffect("sparkle", {10.0f, 20.0f});
    ASSERT_EQ(control.TopEffects().Size(), 1u);
    // The effect's point is counted from the view's centre and is not scaled: 10 - 100 = -90 and
    // 20 + 50 = 70.
    EXPECT_EQ(control.TopEffects().At(0).point.x, -90.0f);
    EXPECT_EQ(control.TopEffects().At(0).point.y, 70.0f);
    ASSERT_TRUE(control.LoadAndStart());
    // Loading puts the camera back to its start and drops the effects placed on top.
    EXPECT_EQ(control.GetCameraView().y1, 360.0f);
    EXPECT_EQ(control.TopEffects().Size(), 0u);
}

#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "tests/engine/render_textures/test_pictures.h"
#include "tests/support/scoped_services.h"
#include "tools/imagelib/png_writer.h"

TEST_F(ControllerPlayTest, StartPreloadsTheSheetsOfWorkersWithAHomeAndTheWorkTheyDo)
{
    ScopedServices services;
    CreateTextureManager();
    services.Hold(g_textureManager);
    CreateSpriteRegistry();
    services.Hold(g_spriteRegistry);
    // Ordinary records 0-2, the tree's chopping (4) and an unused one (5);
    // type 2 has a home, type 3 none.
    Write("anim_params.xml", JobAnims(R"(<Worker wp="0" id="2" name="idle"/>
  <Worker wp="0" id="5" name="dig"/>
  <Worker wp="2" id="1" name="carry2"/>
  <Worker wp="3" id="2" name="idle3"/>
)"));
    const std::vector<uint8_t> png = EncodePng(Solid(8, 8, 1, 2, 3));
    for (const char* name : {"walk", "carry", "idle", "chop", "dig", "walk2", "carry2", "idle3"})
        Write(std::string(name) + ".png", std::string(png.begin(), png.end()));
    // The set-up has already read an earlier anim_params.xml, so the new files need a fresh mount
    // and the descriptions a second load before the level starts.
    Mount();
    ASSERT_TRUE(LoadAnimDescs());
    ASSERT_TRUE(Start());
    // A home alone is not enough: type 2 has one, and its walk2 is loaded but its carry2 is not.
    // The sheet dig belongs to an ordinary worker but to work that nothing in this level asks for.
    const struct
    {
        const char* name;
        bool loaded;
    } cases[] = {{"walk", true}, {"carry", true}, {"idle", true},    {"chop", true},
                 {"dig", false}, {"walk2", true}, {"carry2", false}, {"idle3", false}};
    for (const auto& c : cases)
        EXPECT_EQ(g_textureManager->Find(c.name, false) != nullptr, c.loaded) << c.name;
    // The services are local and go at the end of this body, before TearDown unloads the level, so
    // the level has to be unloaded here while they still exist.
    control.UnloadLevel();
}
