// Houses finished by a job bring a new worker, who walks home at once.
#include <gtest/gtest.h>

#include "tests/world/jobs/job_fixture.h"

namespace {

// The ruin has type 5 and value 0, which adds one ordinary worker. The recruit is the next in the
// crew list and shares the first worker's way home.
TEST_F(JobTest, RuinBringsAnOrdinaryWorkerWhoWalksHomeAlongside)
{
    LevelObject& worker = Worker(0);
    LevelObject& recruit = Worker(1);
    // Send does not touch this count, so the 1 expected below comes from the recruit alone.
    level.workersFree = 0;
    Send(worker, 5);
    ASSERT_TRUE(RunUntil([&] { return Object(40).Has(kFlagDone); }));
    EXPECT_EQ(level.workerCount, 2);
    EXPECT_EQ(level.workersFree, 1);
    EXPECT_FALSE(recruit.IsHidden());
    EXPECT_TRUE(recruit.Has(kFlagBusy));
    // Out from the ruin, and one step on already: it went after the worker.
    EXPECT_FLOAT_EQ(recruit.box.centre.x, Object(40).box.centre.x + 4.0f);
    EXPECT_FLOAT_EQ(recruit.box.centre.y, Object(40).box.centre.y);
    EXPECT_EQ(recruit.job->path, worker.job->path);
    // The worker walked left (6); the recruit faces the other way and walks
    // out of step.
    EXPECT_EQ(recruit.job->direction, 2);
    // Four frames a direction put direction 2 at frame 8 and direction 6 at frame 24. With the
    // worker at 25, its phase is 1, and (1 + 6) % 4 = 3 puts the recruit at 11.
    EXPECT_EQ(recruit.animation->firstFrame, 8);
    EXPECT_EQ(recruit.animation->currentFrame, 8 + (worker.animation->currentFrame - 24 + 6) % 4);

    ASSERT_TRUE(RunUntil([&] { return IsHome(worker) && IsHome(recruit); }));
    EXPECT_TRUE(recruit.IsHidden());
    EXPECT_FALSE(recruit.Has(kFlagBusy));
    const std::vector<std::string> log = JobLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "returned"), 2);
}

// With the ordinary crew already full, the ruin is still finished and the worker returns, but the
// count stays and nobody else appears.
TEST_F(JobTest, NoSeventhOrdinaryWorker)
{
    level.workerCount = Level::kOrdinaryWorkers;
    Send(Worker(0), 5);
    ASSERT_TRUE(RunUntil([&] { return IsHome(Worker(0)); }));
    EXPECT_EQ(level.workerCount, Level::kOrdinaryWorkers);
    for (int i = 1; i < Level::kWorkers; ++i)
        EXPECT_TRUE(Worker(i).IsHidden()) << i;
}

TEST_F(JobTest, HutSendsItsSpecialWorkerToItsOwnHome)
{
    LevelObject& worker = Worker(0);
    LevelObject& special = *level.GetSpecialWorker(2);
    Send(worker, 7);
    ASSERT_TRUE(RunUntil([&] { return Object(50).Has(kFlagDone); }));
    // Worker types are bits: 1 is the ordinary type 0 and 4 is 1 << 2 for the hut's type. The
    // ordinary count does not change.
    EXPECT_EQ(level.workerTypes, 1 | 4);
    EXPECT_EQ(level.workerCount, 1);
    EXPECT_FALSE(special.IsHidden());
    EXPECT_EQ(special.job->path, (std::vector<int>{5, 6})); // home of type 2, then the hut's node
    EXPECT_TRUE(special.job->returnPath.empty());
    ASSERT_TRUE(RunUntil([&] { return IsHome(special); }));
    EXPECT_TRUE(special.IsHidden());
    EXPECT_FLOAT_EQ(special.box.centre.x, Object(6).box.centre.x);
    EXPECT_FLOAT_EQ(special.box.centre.y, Object(6).box.centre.y);
    ASSERT_TRUE(RunUntil([&] { return IsHome(worker); }));
}

TEST_F(JobTest, HouseOfUnknownWorkerTypeBringsNoOne)
{
    const ObjectDesc original = *Object(50).description;
    // 6 is a small number without a worker type; 31, 32 and -1 are edges for a bit mask, since
    // shifting a 32-bit int by 32 or -1 is undefined in C++.
    for (int value : {6, 31, 32, -1}) {
        ObjectDesc hut = original;
        hut.value = value;
        Object(50).description = &hut;
        Object(50).flags &= ~(kFlagDone | kFlagBusy);
        Send(Worker(0), 7);
        ASSERT_TRUE(RunUntil([&] { return IsHome(Worker(0)); })) << value;
        EXPECT_EQ(level.workerTypes, 1) << value;
        EXPECT_EQ(level.workerCount, 1) << value;
        // The changed description lives only for this round, so the hut must let go of it before
        // it is destroyed.
        Object(50).description = nullptr;
    }
}

} // namespace
