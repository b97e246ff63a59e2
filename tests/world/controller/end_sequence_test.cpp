// The end sequence on the controller: the workers' walk to the exit after a
// won level (who is sent, the staggered departures, the result held back
// until everyone is out, the time-out of a walk that cannot end), and a
// click that brings the result at once.
#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world/controller/controller_play_fixture.h"
#include "tests/world/income/recording_sounds.h"
#include "tests/world/level_end/level_end_fakes.h"
#include "world/level_end/level_end.h"
#include "world/level_end/level_end_sequence.h"
#include "world/level_end/score_post.h"
#include "world/objects/worker_job.h"

namespace {

// Home 1 - 2 - exit 3 (special node entry 12) in a line, 100 apart; the
// home of special worker 1 (4) links to the exit, that of special worker 2
// (5) does not. The house's two workers and a free one.
std::string ExitLevel(const char* runSpeed)
{
    // The speed is a parameter so that one map serves both a walk that finishes ("20") and one
    // that never gets anywhere ("0").
    return std::string(R"(<level mode="0" run_speed=")") + runSpeed +
           R"(" storage="50" quest_res="0,0,99" workers_free="1" worker_types="7">
  <object id="1" class="3" subclass="1" pos="0,0" size="20,20" links="2"/>
  <object id="2" class="3" pos="-100,0" size="20,20" links="3"/>
  <object id="3" class="3" subclass="13" pos="-200,0" size="20,20"/>
  <object id="4" class="3" subclass="2" pos="0,-100" size="20,20" links="3"/>
  <object id="5" class="3" subclass="3" pos="0,100" size="20,20"/>
  <object id="30" tex="house" class="2" subclass="1" pos="200,100" size="40,40"/>
</level>)";
}

// The end sequence run on the controller's workers; the HUD has faded.
class ControllerParty final : public LevelEndParty
{
public:
    explicit ControllerParty(LevelController& control) : m_control(control) {}
    bool AllWorkersIdle() override { return m_control.AllWorkersIdle(); }
    bool SendWorkersHome() override { return m_control.SendWorkersHome(); }
    LevelEndRun DescribeRun() const override { return m_control.DescribeRun(); }
    void OnLevelResult(const LevelEndResult&) override { ++results; }
    // With the HUD always reported as gone, only the workers and the state time can hold the
    // result or the dialog back.
    bool IsHudFaded() const override { return true; }
    void ShowResultDialog() override { ++dialogs; }

    int results = 0;
    int dialogs = 0;

private:
    LevelController& m_control;
};

class EndSequenceTest : public ControllerPlayFixture
{
protected:
    void SetUp() override
    {
        ControllerPlayFixture::SetUp();
        control.SetSounds(&sounds);
        control.SetLevelEnd(&sequence);
    }

    void TearDown() override
    {
        // The sequence and the sounds are members of this class and are destroyed before the
        // controller in the base class, so the controller must let go of them first. The base
        // TearDown still uses it to unload the level.
        control.SetLevelEnd(nullptr);
        control.SetSounds(nullptr);
        ControllerPlayFixture::TearDown();
    }

    void StartAndWin(const char* runSpeed)
    {
        WriteLevelFile(ExitLevel(runSpeed));
        ASSERT_TRUE(control.LoadAndStart());
        // Two workers from the house and the free one.
        ASSERT_EQ(level.workerCount, 3);
        control.ForceLevelEnd(3);
        Frames(1); // decided, and the workers sent
        ASSERT_FALSE(control.IsRunning());
    }

    // Frames until the result is processed; how many, or -1 after limit.
    int FramesToResult(int limit)
    {
        // The count starts after the frame that StartAndWin has already run. A result in the first
        // frame here gives 1.
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (party.results > 0)
                return frame;
        }
        return -1;
    }

    LevelObject& Worker(int index) { return *level.GetWorker(index); }
    // Paths hold node indexes, not the waypoint ids of the level file, so expected routes have to
    // be translated.
    int Node(int waypointId) { return level.FindPathNode(&Object(waypointId))->index; }
    long Played(const std::string& name) const
    {
        return std::count(sounds.played.begin(), sounds.played.end(), name);
    }

    RecordingSounds sounds;
    FakeProgressStore store;
    TrophyScreen trophies;
    AchievementAwards awards{store, trophies};
    // The sender reports success at once, so no test depends on a network.
    ScorePoster poster{
        [](const std::string&, const std::string&, const std::atomic<bool>&) { return true; }};
    // Members are built in the order they are declared, and these refer to the ones above them:
    // the end to the store, awards and poster, the sequence to the end and the party. Moving one
    // up would pass on something not yet constructed.
    LevelEnd end{store, awards, poster};
    ControllerParty party{control};
    LevelEndSequence sequence{end, party};
};

TEST_F(EndSequenceTest, WorkersWithAWayLeaveOneAfterAnotherAndTheResultWaitsForThem)
{
    ASSERT_NO_FATAL_FAILURE(StartAndWin("20"));
    EXPECT_TRUE(control.IsLevelEnding());
    // A path lists its target first, so the exit stands at the front and the home at the back.
    const std::vector<int> route{Node(3), Node(2), Node(1)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Worker(i).Has(kFlagBusy)) << i;
        EXPECT_FALSE(Worker(i).IsHidden()) << i;
        // Departures are 200 ms apart, held as start times in the past: 0, -200 and -400.
        EXPECT_EQ(Worker(i).startTime, -200 * i) << i;
    }
    EXPECT_EQ(Worker(1).job->path, route); // not yet left
    // Every worker has its route by now, but just one departure has been heard.
    EXPECT_EQ(Played("worker_out"), 1);
    LevelObject& special = *level.GetSpecialWorker(1);
    EXPECT_TRUE(special.Has(kFlagBusy));
    // This worker's home links straight to the exit, so its path has two nodes.
    EXPECT_EQ(special.job->path, (std::vector<int>{Node(3), Node(4)}));
    EXPECT_FALSE(level.GetSpecialWorker(2)->Has(kFlagBusy)) << "no way to the exit";

    Frames(4);
    EXPECT_EQ(Worker(0).box.Alpha(), 255);
    // At 8 units a frame the worker is well past 20 by now. At the normal speed of 4, even five
    // frames would only reach 20 and the check would fail.
    EXPECT_LT(Worker(0).box.centre.x, -20.0f) << "on its way, at the end's double speed";
    // At most 100 ms have passed, far short of the 400 ms this worker waits.
    EXPECT_EQ(Worker(2).box.Alpha(), 0) << "waits unseen for its start";
    EXPECT_EQ(Worker(2).box.centre.x, 0.0f);
    // The state time stands still while anyone is walking, and this is what holds the result back.
    EXPECT_EQ(control.GetStateTime(), 0.0f);
    EXPECT_EQ(party.results, 0);

    // 200 units at 8 a frame, after the last one's 400 ms.
    const int taken = FramesToResult(200);
    // The walk takes 200 / 8 = 25 frames and the last departure waits 400 / 20 = 20, together 45.
    // Four have been run above, so about 41 are left.
    ASSERT_GT(taken, 40);
    ASSERT_LT(taken, 60);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Worker(i).Has(kFlagBusy)) << i;
        EXPECT_TRUE(Worker(i).IsHidden()) << i;
        EXPECT_TRUE(Worker(i).job->path.empty()) << i;
    }
    EXPECT_TRUE(special.IsHidden());
    EXPECT_EQ(Played("worker_return"), 0) << "leaving is not coming home";
    // 80 frames are 1600 ms, enough to pass the 1500 ms or so after which the dialog opens.
    Frames(80);
    EXPECT_EQ(party.dialogs, 1);
}

TEST_F(EndSequenceTest, AWalkThatCannotEndGivesUpAfterTwentySeconds)
{
    // At speed 0 nobody ever reaches the exit, so only the time-out can end the wait.
    ASSERT_NO_FATAL_FAILURE(StartAndWin("0"));
    const int taken = FramesToResult(2000);
    EXPECT_GE(taken, 1000); // 20 ms each
    EXPECT_LT(taken, 1010);
    // Giving up has to leave the workers as a finished walk does, idle and hidden, or the level
    // would still look busy.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Worker(i).Has(kFlagBusy)) << i;
        EXPECT_TRUE(Worker(i).IsHidden()) << i;
    }
    EXPECT_FALSE(level.GetSpecialWorker(1)->Has(kFlagBusy));
}

TEST_F(EndSequenceTest, WithoutAnExitTheResultComesAtOnce)
{
    // The usual fixture level has no exit waypoint, so there is no route to give anyone.
    ASSERT_TRUE(Start());
    control.ForceLevelEnd(3);
    Frames(1);
    EXPECT_EQ(FramesToResult(1), 1);
    EXPECT_EQ(Played("worker_out"), 0);
    EXPECT_FALSE(level.GetWorker(0)->Has(kFlagBusy));
}

TEST_F(EndSequenceTest, AClickAfterTheWalkBringsTheResultOnTheNextTick)
{
    ASSERT_NO_FATAL_FAILURE(StartAndWin("20"));
    control.OnMouseDown();
    // A click during the walk is ignored; it must not skip ahead while workers are still on the
    // map.
    EXPECT_EQ(control.GetStateTime(), 0.0f) << "the workers are on their way";
    ASSERT_GT(FramesToResult(200), 0);
    Frames(2);
    EXPECT_EQ(party.dialogs, 0);
    control.OnMouseDown();
    // The click moves the state time to just before the point where the dialog opens instead of
    // opening it, so the dialog still comes from the ordinary tick that follows.
    EXPECT_EQ(control.GetStateTime(), 1499.0f);
    Frames(1);
    EXPECT_EQ(party.dialogs, 1);
}

TEST_F(EndSequenceTest, OutsideNormalLevelsNoOneIsSent)
{
    WriteLevelFile(ExitLevel("20"));
    ASSERT_TRUE(control.LoadAndStart());
    // The mode is changed after loading, so the map, the exit and the workers are the same as in
    // the tests above and the mode alone makes the difference.
    level.mode = Level::kModeMiniGame;
    EXPECT_TRUE(control.SendWorkersHome());
    EXPECT_FALSE(Worker(0).Has(kFlagBusy));
    EXPECT_TRUE(Worker(0).job->path.empty());
    EXPECT_EQ(Played("worker_out"), 0);
}

} // namespace
