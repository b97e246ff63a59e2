// Whole jobs at resources and obstacles, run frame by frame from the
// moment a worker is sent until it is home again.
#include <gtest/gtest.h>

#include "tests/world/jobs/job_fixture.h"

namespace {

// Follows one job through its stages: work starts, the end fade begins, the tree is done, the
// worker is home. Each RunUntil stops at the first frame of a stage, so the checks after it see
// the state of that very frame.
TEST_F(JobTest, GatherWorksFadesCompletesAndDeliversAtHome)
{
    LevelObject& worker = Worker();
    LevelObject& tree = Object(10);
    Send(worker, 2);

    ASSERT_TRUE(RunUntil([&] { return AtWork(worker); }));
    EXPECT_TRUE(tree.Has(kFlagBusy | kFlagWorkBar));
    EXPECT_FALSE(tree.Has(kFlagShownAtEnd)); // visible when the work began
    // The tree's description has ani 1, and 3 + 1 = 4 is the id of the chop sheet in the fixture's
    // animation table.
    EXPECT_EQ(worker.job->animation, 3 + 1); // the tree's work animation
    EXPECT_TRUE(Logged("start 10"));
    // Still the full 2000 ms: Frame ticks the bars before it updates the level, so a bar started
    // in this frame has not moved yet.
    EXPECT_EQ(bars.GetObstacleProgress(10), 2000);

    ASSERT_TRUE(RunUntil([&] { return tree.Has(kFlagFinishing); }));
    // From 2000 the bar falls by 20 ms a frame and reaches exactly 500 after 75 frames. The two
    // bounds are one step apart, so a fade starting a frame early or late fails.
    EXPECT_LE(bars.GetObstacleProgress(10), 500); // the tree's fade time
    EXPECT_GT(bars.GetObstacleProgress(10), 480);
    EXPECT_EQ(bars.faded, (std::vector<int>{10}));
    EXPECT_EQ(tree.fadeDirection, -1);
    EXPECT_FALSE(tree.Has(kFlagDone));

    ASSERT_TRUE(RunUntil([&] { return tree.Has(kFlagDone); }));
    EXPECT_FALSE(tree.Has(kFlagBusy | kFlagFinishing));
    EXPECT_FALSE(AtWork(worker));
    EXPECT_EQ(worker.objLink, 10);       // carries the tree's yield
    EXPECT_EQ(worker.job->animation, 1); // walking back loaded
    // Paths hold node indices and are walked from the back; index 0 is the home node.
    EXPECT_EQ(worker.job->path, (std::vector<int>{0}));
    EXPECT_TRUE(tree.Has(kFlagDepleted)); // the ghost, regrowing
    EXPECT_GE(tree.respTime, level.gameTime + 5000);
    EXPECT_TRUE(Logged("cleared 10"));
    EXPECT_EQ(Object(2).linkedObject, &tree); // the waypoint keeps its resource
    EXPECT_TRUE(control.awarded.empty());     // the level still runs

    ASSERT_TRUE(RunUntil([&] { return IsHome(worker); }));
    EXPECT_TRUE(worker.IsHidden());
    EXPECT_FALSE(worker.Has(kFlagBusy));
    EXPECT_EQ(worker.objLink, 0);
    EXPECT_EQ(worker.job->direction, -1);
    // JobLog drops entries starting with "queue " and a space, which come from drawing, but keeps
    // the plain "queue" that RunQueue logs. The order matters: goods first, then the return, then
    // the next command.
    const std::vector<std::string> log = JobLog();
    const std::vector<std::string> tail(log.end() - 3, log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"deliver 10", "returned", "queue"}));
    // Logged needs exactly one matching entry, so a second delivery would fail here.
    EXPECT_TRUE(Logged("deliver 10"));
}

// The level links rock 20 to stump 21 and stump 21 to fog 22. Finishing the rock shows the first
// link and hides the second.
TEST_F(JobTest, ObstacleGivesWayToItsFollowUpAndHidesTheFog)
{
    LevelObject& worker = Worker();
    LevelObject& rock = Object(20);
    LevelObject& stump = Object(21);
    LevelObject& fog = Object(22);
    Send(worker, 3);
    ASSERT_TRUE(RunUntil([&] { return rock.Has(kFlagDone); }));
    EXPECT_TRUE(rock.IsHidden());
    EXPECT_FALSE(stump.IsHidden());
    EXPECT_TRUE(fog.IsHidden());
    EXPECT_EQ(rock.respTime, -1);             // it never grows back
    EXPECT_EQ(Object(3).linkedObject, &rock); // done: now a passage
    EXPECT_EQ(worker.job->animation, 0);      // nothing carried
    ASSERT_TRUE(RunUntil([&] { return IsHome(worker); }));
    EXPECT_TRUE(Logged("cleared 20"));
    EXPECT_TRUE(Logged("returned"));
}

TEST_F(JobTest, ResourceFollowUpBecomesTheWaypointsTarget)
{
    LevelObject& stump = Object(21);
    // The stump is a plain object in the level. Made respawning, it takes the rock's place at
    // waypoint 3, where a plain follow-up leaves the rock linked. Its link to the fog is cut
    // first.
    stump.objectClass = ObjectClass::Respawning;
    stump.linkedObject = nullptr;
    LevelObject& worker = Worker();
    Send(worker, 3);
    ASSERT_TRUE(RunUntil([&] { return IsHome(worker); }));
    EXPECT_EQ(Object(3).objLink, 21);
    EXPECT_EQ(Object(3).linkedObject, &stump);
}

// The ruin's time is 0, so StartObstacleWork answers -1 and creates no bar. The worker still
// spends one frame at work before the ruin is done.
TEST_F(JobTest, TargetWithoutWorkTimeCompletesTheFrameAfterArrival)
{
    LevelObject& ruin = Object(40);
    LevelObject& worker = Worker();
    Send(worker, 5);
    ASSERT_TRUE(RunUntil([&] { return ruin.Has(kFlagBusy); }));
    EXPECT_TRUE(AtWork(worker));
    EXPECT_FALSE(ruin.Has(kFlagWorkBar));
    EXPECT_FALSE(ruin.Has(kFlagDone));
    Frame();
    EXPECT_TRUE(ruin.Has(kFlagDone));
    EXPECT_FALSE(AtWork(worker));
}

TEST_F(JobTest, LateWorkAwardsItsAchievementOnce)
{
    struct
    {
        float stateTime;
        std::vector<int> earned;
        // The controller keeps one list for both earned and newly awarded achievements, so
        // awarding 4 again in the last case would leave {4, 4}.
        std::vector<int> awarded;
    } const cases[] = {{-1.0f, {}, {}}, {0.0f, {}, {4}}, {0.0f, {4}, {4}}};
    for (const auto& c : cases) {
        control.stateTime = c.stateTime;
        control.awarded = c.earned;
        // The cases share one level, so the rock's flags are cleared to let it be worked again.
        Object(20).flags &= ~(kFlagDone | kFlagBusy);
        LevelObject& worker = Worker();
        Send(worker, 3);
        ASSERT_TRUE(RunUntil([&] { return Object(20).Has(kFlagDone); }));
        EXPECT_EQ(control.awarded, c.awarded) << c.stateTime;
        ASSERT_TRUE(RunUntil([&] { return IsHome(worker); }));
    }
}

// Each round reads the level afresh, as the last one used up the rock. The count starts at 2 so
// that a drop to 1 shows one object counted once.
TEST_F(JobTest, FinishedQuestObjectCountsAsObjectiveDone)
{
    // The rock itself, or the stump it leaves, is the objective.
    for (int quest : {20, 21}) {
        ASSERT_TRUE(Read(kJobLevel));
        ASSERT_TRUE(level.Prepare());
        Object(quest).flags |= kFlagQuest;
        level.questObjectCount = 2;
        // The screen outlives the reread level and its counter keeps growing, so only the increase
        // during this round is checked.
        const int refreshes = bars.refreshes;
        LevelObject& worker = Worker();
        Send(worker, 3);
        ASSERT_TRUE(RunUntil([&] { return IsHome(worker); }));
        EXPECT_EQ(level.questObjectCount, 1) << quest;
        EXPECT_FALSE(Object(quest).Has(kFlagQuest)) << quest;
        EXPECT_GT(bars.refreshes, refreshes) << quest;
    }
}

// A target that starts hidden turns the usual result round: it fades in with direction 1 rather
// than out with -1, stays visible when done, and its follow-up is not shown.
TEST_F(JobTest, HiddenTargetAppearsWhileWorkedAndStaysWithItsFollowUpHidden)
{
    LevelObject& rock = Object(20);
    LevelObject& stump = Object(21);
    rock.flags |= kFlagHidden;
    LevelObject& worker = Worker();
    Send(worker, 3);
    ASSERT_TRUE(RunUntil([&] { return AtWork(worker); }));
    EXPECT_TRUE(rock.Has(kFlagShownAtEnd));
    ASSERT_TRUE(RunUntil([&] { return rock.Has(kFlagFinishing); }));
    EXPECT_FALSE(rock.IsHidden()); // the end fade shows what the work makes
    EXPECT_EQ(rock.fadeDirection, 1);
    ASSERT_TRUE(RunUntil([&] { return rock.Has(kFlagDone); }));
    EXPECT_FALSE(rock.IsHidden());
    EXPECT_TRUE(stump.IsHidden());
}

// Adds worker sheet 2, which the common fixture lacks. The text must be set before JobTest::SetUp,
// which writes it to the animation file and loads it.
class OneShotTest : public JobTest
{
protected:
    void SetUp() override
    {
        extraAnims =
            R"(<Worker wp="0" id="2" name="cheer" l="4" x="8" y="4" t="50" w="32" h="32"/>)";
        JobTest::SetUp();
    }
};

TEST_F(OneShotTest, WorkerCheersInPlaceBeforeWalkingHome)
{
    LevelObject& worker = Worker();
    Send(worker, 3);
    ASSERT_TRUE(RunUntil([&] { return Object(20).Has(kFlagDone); }));
    EXPECT_TRUE(worker.Has(kFlagShownAtEnd));
    EXPECT_EQ(worker.job->animation, 2);
    const Vec2 stood = worker.box.centre;
    const int doneAt = frames;
    ASSERT_TRUE(RunUntil([&] { return !worker.Has(kFlagShownAtEnd); }));
    // Three steps of 50 ms are 150 ms, or 7.5 frames of 20 ms, so fewer than 7 frames would mean
    // the sheet was cut short.
    EXPECT_GE(frames - doneAt, 7); // three frames of 50 ms to the sheet's last
    EXPECT_EQ(worker.box.centre.x, stood.x);
    EXPECT_EQ(worker.box.centre.y, stood.y);
    EXPECT_EQ(worker.job->animation, 0);
    ASSERT_TRUE(RunUntil([&] { return IsHome(worker); }));
}

} // namespace
