// The walk: facing sectors, step sizes, arrival and what a passing worker
// does to the nodes it crosses.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"
#include "tests/world/jobs/job_fixture.h"
#include "world/jobs/worker_motion.h"

namespace {

// The expected sectors follow from adding 90 degrees, dividing by 45, rounding, and wrapping at 8.
// So 22.4 gives 2.498 and sector 2, 22.6 gives 2.502 and sector 3, and -135 gives -1, which wraps
// to 7.
TEST(HeadingSector, AxesDiagonalsAndBoundaries)
{
    struct
    {
        float degrees;
        int sector;
    } const cases[] = {{0.0f, 2},   {90.0f, 4},   {180.0f, 6}, {-90.0f, 0}, {45.0f, 3},
                       {135.0f, 5}, {-135.0f, 7}, {-45.0f, 1}, {22.4f, 2},  {22.6f, 3},
                       {-22.4f, 2}, {-22.6f, 1},  {179.0f, 6}, {-179.0f, 6}};
    for (const auto& c : cases) {
        const float radians = c.degrees * 3.14159265f / 180.0f;
        EXPECT_EQ(HeadingSector({std::cos(radians), std::sin(radians)}), c.sector) << c.degrees;
    }
}

// A direction's frames start at its number times the frames per direction, and the end is
// exclusive: 6 * 4 = 24 to 28. Turning keeps the phase, so frame 6, phase 2, becomes 24 + 2 = 26.
TEST_F(JobTest, DirectionFramesFollowTheHeading)
{
    LevelObject& worker = Worker();
    worker.SetWorkerAnim(0);
    worker.animation->currentFrame = 6; // phase 2 of 4
    FaceDirection(worker, {-1.0f, 0.0f});
    EXPECT_EQ(worker.job->direction, 6);
    EXPECT_EQ(worker.animation->firstFrame, 24);
    EXPECT_EQ(worker.animation->endFrame, 28);
    EXPECT_EQ(worker.animation->currentFrame, 26);
    // Without a known sheet the block is 16 frames long: direction 6 starts at 96, and 26 % 16 =
    // 10 gives frame 106.
    worker.job->animation = -1; // 16 frames a direction
    UpdateDirectionFrames(worker);
    EXPECT_EQ(worker.animation->firstFrame, 96);
    EXPECT_EQ(worker.animation->currentFrame, 96 + 26 % 16);
}

// The expected step is run speed times frame milliseconds over 100: 20 * 20 / 100 = 4 and 35 * 20
// / 100 = 7. A state time of 0 instead of -1 doubles 4 to 8.
TEST_F(JobTest, StepIsRunSpeedTimesFrameTimeDoubledOnceDecided)
{
    struct
    {
        float stateTime;
        float runSpeed;
        float step;
    } const cases[] = {{-1.0f, 20.0f, 4.0f}, {0.0f, 20.0f, 8.0f}, {-1.0f, 35.0f, 7.0f}};
    for (const auto& c : cases) {
        LevelObject& worker = Worker();
        control.stateTime = c.stateTime;
        level.runSpeed = c.runSpeed;
        Send(worker, 2);
        // Home is itself the first node of the path, so this frame only takes it off and the walk
        // starts in the next.
        Frame(); // on the home node
        ASSERT_EQ(worker.box.centre.x, 0.0f);
        Frame();
        EXPECT_FLOAT_EQ(worker.box.centre.x, c.step) << c.stateTime << " " << c.runSpeed;
        EXPECT_EQ(worker.job->direction, 2);
    }
}

TEST_F(JobTest, FinalPlainWaypointStopsWithinItsRadiusPlusStep)
{
    // The lot's waypoint has half size 30 x 40: radius 0.6 x 50 = 30.
    LevelObject& worker = Worker();
    Send(worker, 4);
    // One step earlier, at -64, the worker is 36 from the centre and still has to walk.
    ASSERT_TRUE(RunUntil([&] { return AtWork(worker); }));
    EXPECT_FLOAT_EQ(worker.box.centre.y, -68.0f); // 32 from the centre, the first point within 34
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_FLOAT_EQ(worker.box.centre.y, -68.0f);
}

// The home node is the intermediate one here. The reach is 1 plus the step of 4, so 4.9 snaps to 0
// and drops the node, while 5.1 is too far and walks on to 1.1.
TEST_F(JobTest, IntermediateNodeSnapsWithinOnePlusStep)
{
    struct
    {
        float x;
        bool snaps;
    } const cases[] = {{4.9f, true}, {-4.9f, true}, {5.1f, false}};
    for (const auto& c : cases) {
        LevelObject& worker = Worker();
        Send(worker, 3);
        worker.box.centre = {c.x, 0.0f};
        Frame();
        EXPECT_EQ(worker.job->path.size(), c.snaps ? 1u : 2u) << c.x;
        if (c.snaps)
            EXPECT_EQ(worker.box.centre.x, 0.0f);
        else
            EXPECT_NEAR(worker.box.centre.x, c.x - 4.0f, 1e-4f);
    }
}

// The new time is the game time plus 1500 plus the draw modulo 1500: 5000 + 1500 + 1499 = 7999,
// while a draw of 1500 wraps round to 6500.
TEST_F(JobTest, PassingDueResourceDelaysItsRespawn)
{
    LevelObject& tree = Object(10);
    tree.flags |= kFlagDone;
    level.gameTime = 5000;
    struct
    {
        int draw;
        int respawnAt;
    } const cases[] = {{0, 6500}, {1499, 7999}, {1500, 6500}};
    for (const auto& c : cases) {
        ScriptedRandom random{c.draw};
        tree.respTime = level.gameTime; // due now
        LevelObject& worker = Worker();
        worker.job->path = {0, 1}; // through the tree's waypoint, home
        worker.job->destination = worker.box.centre = Object(2).box.centre;
        worker.flags |= kFlagBusy;
        // Called directly rather than through Frame, so the game time stands still and the single
        // draw counted below belongs to this worker's step.
        jobs.UpdateWorker(worker, kFrame);
        EXPECT_EQ(random.Draws(), 1);
        EXPECT_EQ(tree.respTime, c.respawnAt) << c.draw;
    }
}

// 5001 is one millisecond ahead. 0 and -1 are numerically in the past, yet must not be taken as
// due.
TEST_F(JobTest, RespawnNotDueIsLeftAlone)
{
    LevelObject& tree = Object(10);
    level.gameTime = 5000;
    for (int respTime : {5001, 0, -1}) {
        tree.respTime = respTime;
        LevelObject& worker = Worker();
        worker.job->path = {0, 1};
        worker.job->destination = worker.box.centre = Object(2).box.centre;
        jobs.UpdateWorker(worker, kFrame);
        EXPECT_EQ(tree.respTime, respTime);
    }
}

TEST_F(JobTest, WorkerWithoutAnimationStillArrivesAndComesHome)
{
    LevelObject& worker = Worker();
    Send(worker, 3);
    // Removed only after Send, which writes through the pointer. From here the walk, the work and
    // the return must all manage without an animation.
    worker.animation.reset();
    ASSERT_TRUE(RunUntil([&] { return AtWork(worker); }));
    ASSERT_TRUE(RunUntil([&] { return IsHome(worker); }));
    EXPECT_TRUE(worker.IsHidden());
    EXPECT_TRUE(Logged("returned"));
}

} // namespace
