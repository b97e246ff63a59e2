// Coming home at the level end, and jobs whose objects go away meanwhile.
#include <gtest/gtest.h>

#include "tests/world/jobs/job_fixture.h"

namespace {

TEST_F(JobTest, LevelEndDelaysDepartureAndDeliversNothing)
{
    LevelObject& worker = Worker();
    // At the tree's waypoint with its yield, sent home by the level end.
    worker.job->path = {0};
    worker.job->destination = level.GetNodePosition(0);
    worker.box.centre = Object(2).box.centre;
    worker.flags = (worker.flags | kFlagBusy) & ~kFlagHidden;
    worker.objLink = 10;
    worker.startTime = -100;
    control.ending = true;
    for (int i = 0; i < 5; ++i) {
        Frame();
        EXPECT_EQ(worker.box.Alpha(), 0) << i;
        EXPECT_EQ(worker.box.centre.x, 100.0f) << i;
    }
    EXPECT_EQ(worker.startTime, 0);
    Frame();
    EXPECT_EQ(worker.box.Alpha(), 255);
    EXPECT_LT(worker.box.centre.x, 100.0f);
    ASSERT_TRUE(RunUntil([&] { return IsHome(worker); }));
    EXPECT_TRUE(worker.IsHidden());
    EXPECT_FALSE(worker.Has(kFlagBusy));
    EXPECT_EQ(worker.objLink, 10); // kept: nothing is delivered at the end
    EXPECT_TRUE(JobLog().empty());
}

// The tree is deleted at some point of the job; the worker comes home
// without a delivery, and nothing reads the deleted objects.
TEST_F(JobTest, WorkerWhoseTargetDisappearsGoesHome)
{
    const std::function<bool(LevelObject&)> moments[] = {
        [](LevelObject& w) { return w.job->path.size() == 1 && !w.Has(kFlagAtWork); }, // on the way
        [](LevelObject& w) { return w.Has(kFlagAtWork); },                             // at work
        [](LevelObject& w) { return w.objLink == 10; }, // carrying it home
    };
    for (const auto& moment : moments) {
        ASSERT_TRUE(Read(kJobLevel));
        ASSERT_TRUE(level.Prepare());
        control.log.clear();
        LevelObject& worker = Worker();
        Send(worker, 2);
        ASSERT_TRUE(RunUntil([&] { return moment(worker); }));
        Object(10).flags |= kFlagDead;
        ASSERT_TRUE(RunUntil([&] { return IsHome(worker); }));
        EXPECT_EQ(level.FindObject(10), nullptr);
        EXPECT_EQ(Object(2).linkedObject, nullptr);
        EXPECT_TRUE(worker.IsHidden());
        EXPECT_FALSE(worker.Has(kFlagBusy | kFlagAtWork));
        EXPECT_FALSE(Logged("deliver 10"));
        EXPECT_TRUE(Logged("returned"));
    }
}

TEST_F(JobTest, WorkerWhoseWaypointDisappearsGoesHome)
{
    LevelObject& worker = Worker();
    Send(worker, 2);
    ASSERT_TRUE(RunUntil([&] { return worker.job->path.size() == 1; }));
    Object(2).flags |= kFlagDead;
    ASSERT_TRUE(RunUntil([&] { return IsHome(worker); }));
    EXPECT_EQ(level.pathNodes[1]->waypoint, nullptr);
    EXPECT_TRUE(worker.IsHidden());
    EXPECT_TRUE(Logged("returned"));
}

} // namespace
