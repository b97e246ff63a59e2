// Starting, ticking, restarting and unloading a level through the controller.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world/controller/controller_fixture.h"
#include "world/controller/level_controller.h"
#include "world/controller/level_controller_host.h"
#include "world/level_end/achievement_awards.h"
#include "world/level_end/level_end_sequence.h"
#include "world/level_end/progress_store.h"
#include "world/level_end/score_post.h"
#include "world/tables/profile_progress.h"
#include "world/objects/level_object.h"
#include "world/tables/object_desc.h"

namespace {

// Takes a controller and a small level through start, ticks, decision, restart and unload, and
// checks the game clock, the level's state and the calls made to the host. The host writes its
// calls into one log, so the tests can compare their order as well as their presence. The state
// time tells the phases apart: -1 while the level runs, zero or more otherwise. Later tests
// replace the host, the level end and the progress store with small stand-alone versions to follow
// the command queue, the result and the score post.
class RecordingHost : public LevelControllerHost
{
public:
    bool ReadSavedLevel(std::string& text) override
    {
        // Without a save the caller's text is left as it was, and the false result is the only
        // sign.
        if (!hasSave)
            return false;
        text = save;
        return true;
    }
    void DeleteSavedLevel() override { log.push_back("delete save"); }
    void ShowEpisodeMap() override { log.push_back("map"); }
    bool IsSwitchPending() const override { return switchPending; }
    void StartFadeIn() override { log.push_back("fade"); }
    void PlayMusic(std::string_view name) override { log.push_back("music " + std::string(name)); }

    bool hasSave = false;
    std::string save;
    bool switchPending = false;
    std::vector<std::string> log;
};

class ControllerTest : public ControllerFixture
{
protected:
    void SetUp() override
    {
        // The level part of the setup is called by name because this class brings its own
        // controller. ServeSmallLevel then prepares the level for that one.
        ASSERT_NO_FATAL_FAILURE(LevelTest::SetUp());
        ServeSmallLevel(2, play);
    }

    RecordingHost host;
    // The host is declared before the controller that keeps its address, so it is made first and
    // destroyed last.
    LevelController play{level, &host};
};

// Before a start the state time is not negative, and a tick must leave the clock at 0.
TEST_F(ControllerTest, StoppedUntilAStartSucceeds)
{
    EXPECT_FALSE(play.IsStarted());
    EXPECT_GE(play.GetStateTime(), 0.0f);
    play.Tick(100.0f);
    EXPECT_EQ(level.gameTime, 0);
}

TEST_F(ControllerTest, StartReadsTheLevelFileAndRuns)
{
    ASSERT_TRUE(play.EnterLevel());
    EXPECT_TRUE(play.IsRunning());
    EXPECT_EQ(play.GetStateTime(), -1.0f);
    EXPECT_EQ(level.objects.Size(), 4u);
    // The whole log is compared: a first start plays the music but asks for no fade, unlike a
    // restart.
    EXPECT_EQ(host.log, std::vector<std::string>{"music level_music_01"});
    play.Tick(16.7f);
    play.Tick(16.7f);
    // Each tick adds whole milliseconds, so 16.7 counts as 16 both times. Adding the fractions
    // first would give 33.
    EXPECT_EQ(level.gameTime, 32);
}

TEST_F(ControllerTest, MissingLevelGoesBackToTheMapAndDeletesTheSave)
{
    Remove("level_01_02.xml");
    EXPECT_FALSE(play.EnterLevel());
    EXPECT_FALSE(play.IsStarted());
    // The save goes before the map opens, so the map cannot offer a level that does not load.
    EXPECT_EQ(host.log, (std::vector<std::string>{"delete save", "map"}));
    play.Tick(100.0f);
    EXPECT_EQ(level.gameTime, 0);
}

TEST_F(ControllerTest, ResumeReadsTheSavedLevelOnceAndRefusesABrokenOne)
{
    struct Case
    {
        bool hasSave;
        std::string text;
        bool started;
    };
    // The order of the rows is part of the test. The first leaves a level running, and the two
    // failures after it must end with nothing started.
    const Case cases[] = {
        {true, ReadFixture("small_saved.xml"), true},
        {false, "", false},
        {true, "<level mode=\"0\"", false},
    };
    for (const Case& c : cases) {
        host.hasSave = c.hasSave;
        host.save = c.text;
        play.SetResumeSavedLevel(true);
        EXPECT_EQ(play.LoadAndStart(), c.started) << c.text;
        // The request to resume is used up by the attempt, even by a failed one. That is why the
        // loop sets it again each time.
        EXPECT_FALSE(play.GetResumeSavedLevel());
        EXPECT_EQ(play.IsStarted(), c.started);
    }
}

TEST_F(ControllerTest, TickIsHeldByDialogsPromptsMenusAndTheClock)
{
    ASSERT_TRUE(play.LoadAndStart());
    struct Case
    {
        const char* name;
        bool switchPending, dimmer, startText, paused, clockStopped;
    };
    const Case cases[] = {
        {"switch pending", true, false, false, false, false},
        {"dimmer", false, true, false, false, false},
        {"start prompt", false, false, true, false, false},
        {"pause menu", false, false, false, true, false},
        {"clock stopped", false, false, false, false, true},
    };
    // Every switch is written in each round, so exactly one of them holds the clock at a time and
    // none is left on from the row before.
    for (const Case& c : cases) {
        host.switchPending = c.switchPending;
        screen.dimmer = c.dimmer;
        screen.startText = c.startText;
        screen.pausedByMenu = c.paused;
        play.SetClockStopped(c.clockStopped);
        play.Tick(50.0f);
        EXPECT_EQ(level.gameTime, 0) << c.name;
    }
}

TEST_F(ControllerTest, DecidedLevelRunsTheEndSequenceWithoutGameTime)
{
    ASSERT_TRUE(play.LoadAndStart());
    play.Tick(10.0f);
    play.DecideLevel();
    // The decision moves the state time from -1 to 0, and from then on the ticks count there.
    EXPECT_EQ(play.GetStateTime(), 0.0f);
    EXPECT_EQ(level.state, Level::kStateDecided);
    EXPECT_EQ(play.GetSpeedFactor(), 10.0f);
    play.Tick(20.0f);
    play.Tick(30.0f);
    // The speed factor is 10 now, yet 20 and 30 add up to 50, so the end sequence takes plain
    // frame time. The game clock keeps the 10 ms from before the decision.
    EXPECT_EQ(play.GetStateTime(), 50.0f);
    EXPECT_EQ(level.gameTime, 10);
}

TEST_F(ControllerTest, RestartBringsTheLevelBackToItsStart)
{
    ASSERT_TRUE(play.LoadAndStart());
    // The written level serves as a picture of the whole start state, which covers more than a
    // list of single fields would.
    const std::string start = WriteLevel();
    play.Tick(500.0f);
    level.resources[0] += 7;
    // The dead flag gives the following tick an object to deal with, so the restart has to bring
    // back more than changed numbers.
    level.objects[3].flags |= kFlagDead;
    play.Tick(16.0f);
    play.DecideLevel();
    // Guards the test itself: if nothing had changed, the comparison after the restart would prove
    // nothing.
    ASSERT_NE(WriteLevel(), start);
    ASSERT_TRUE(play.Restart());
    EXPECT_TRUE(play.IsRunning());
    EXPECT_EQ(WriteLevel(), start);
    EXPECT_EQ(host.log.back(), "music level_music_01");
    // The fade is started before the music, which is the last entry.
    EXPECT_EQ(host.log[host.log.size() - 2], "fade");
}

TEST_F(ControllerTest, ARestartThatCannotReadTheLevelGoesBackToTheMap)
{
    ASSERT_TRUE(play.LoadAndStart());
    host.log.clear();
    // The file breaks off inside its first tag. It has to be mounted again so that the restart
    // reads this text and not the earlier one.
    Write("level_01_02.xml", "<level mode=\"0\"");
    Mount();
    EXPECT_FALSE(play.Restart());
    EXPECT_FALSE(play.IsStarted());
    // The fade has already begun when the reading fails. After that the steps are those of a
    // missing level at the start.
    EXPECT_EQ(host.log, (std::vector<std::string>{"fade", "delete save", "map"}));
    play.Tick(100.0f);
    EXPECT_EQ(level.gameTime, 0);
}

TEST_F(ControllerTest, UnloadStopsAndForgetsTheLevel)
{
    ASSERT_TRUE(play.LoadAndStart());
    play.PlayScreenEffect("none", {1.0f, 2.0f});
    play.UnloadLevel();
    EXPECT_FALSE(play.IsStarted());
    EXPECT_TRUE(level.objects.Empty());
    EXPECT_EQ(play.TopEffects().Size(), 0u);
    EXPECT_EQ(play.GetHouse(0), nullptr);
}

TEST_F(ControllerTest, HousesAndWorkerCountComeFromTheBuildings)
{
    ASSERT_TRUE(play.LoadAndStart());
    struct Case
    {
        int type, value;
        bool hidden;
        int house; // -1 none
        int workerTypes;
        int workerCount;
    };
    // A type 2 building with value 3 gives slot 0 and 2 free workers + 3 = 5 in all, but only when
    // it is visible. A type 5 building goes into the slot of its value, hidden or not, and only a
    // visible one adds the bit, 1 | 4 for value 2. Values 6 and 40 are outside the slots, so they
    // must neither store a house nor set a bit.
    const Case cases[] = {
        {2, 3, false, 0, 1, 5}, {2, 3, true, -1, 1, 1},  {5, 2, false, 2, 1 | 4, 1},
        {5, 4, true, 4, 1, 1},  {5, 6, false, -1, 1, 1}, {5, 40, false, -1, 1, 1},
    };
    for (const Case& c : cases) {
        ObjectDesc desc;
        desc.type = c.type;
        desc.value = c.value;
        LevelObject& building = level.objects[3];
        building.objectClass = ObjectClass::Building;
        building.description = &desc;
        building.flags = c.hidden ? kFlagHidden : 0u;
        // PrepareLevel changes these counts, so each row begins from the same ones.
        level.workersFree = 2;
        level.workerTypes = 1;
        level.workerCount = 1;
        play.PrepareLevel();
        for (int t = 0; t < 6; ++t)
            EXPECT_EQ(play.GetHouse(t), t == c.house ? &building : nullptr)
                << c.type << " " << c.value << " " << t;
        EXPECT_EQ(level.workerTypes, c.workerTypes) << c.value;
        EXPECT_EQ(level.workerCount, c.workerCount) << c.value;
        // The description lives only for this round of the loop. The controller has to let go of
        // the building, and the building of its description, before the next round.
        play.ForgetObject(building);
        // Rows without a house ask for slot -1 here, so GetHouse must answer an index outside its
        // range with null.
        EXPECT_EQ(play.GetHouse(c.house), nullptr);
        building.description = nullptr;
    }
}

} // namespace

namespace {

class QueueHost : public RecordingHost
{
public:
    int GetQueueRestoreCount() const override { return restoreCount; }
    // The number of queued commands that a resumed level takes back from its save.
    int restoreCount = 0;
};

TEST_F(ControllerTest, QueuedCommandsAreSavedAndGoWhenTheLevelIsDecidedOrUnloaded)
{
    ASSERT_TRUE(play.LoadAndStart());
    LevelObject& home = *level.FindObject(2);
    LevelObject& waypoint = *level.FindObject(3);
    ASSERT_TRUE(play.Queue().Push(waypoint));
    ASSERT_TRUE(play.Queue().Push(home));
    // Commands are saved as object ids in the order they were pushed, so waypoint 3 comes before
    // home 2.
    EXPECT_NE(WriteLevel().find("commands=\"3,2\" "), std::string::npos);

    play.DecideLevel();
    EXPECT_TRUE(play.Queue().Empty());
    EXPECT_FALSE(waypoint.Has(kFlagQueued));

    ASSERT_TRUE(play.Restart());
    // The restart reads the level again, so the objects are looked up anew and the references from
    // above are not used any more.
    ASSERT_TRUE(play.Queue().Push(*level.FindObject(3)));
    play.ForgetObject(*level.FindObject(3));
    // Forgetting an object also takes its command out of the queue, which would otherwise keep
    // pointing at it.
    EXPECT_TRUE(play.Queue().Empty());
    ASSERT_TRUE(play.Queue().Push(*level.FindObject(3)));
    play.UnloadLevel();
    EXPECT_TRUE(play.Queue().Empty());
}

TEST_F(ControllerTest, SavedQueueIsTakenBackAsFarAsTheProgressRecordSays)
{
    ASSERT_TRUE(play.LoadAndStart());
    ASSERT_TRUE(play.Queue().Push(*level.FindObject(3)));
    ASSERT_TRUE(play.Queue().Push(*level.FindObject(2)));
    level.state = Level::kStateResumed;
    const std::string saved = WriteLevel();
    for (int count : {0, 1, 2}) {
        QueueHost queueHost;
        queueHost.hasSave = true;
        queueHost.save = saved;
        queueHost.restoreCount = count;
        // Each count gets a level and a controller of its own, so a command taken back in one
        // round cannot show up in the next.
        Level other;
        LevelController resumed(other, &queueHost);
        resumed.SetResumeSavedLevel(true);
        ASSERT_TRUE(resumed.LoadAndStart()) << other.GetError();
        const std::vector<int> all{3, 2};
        // The queue is taken back from its front: a count of 1 gives only object 3, and 2 gives
        // both in their old order. The queued flag has to agree with the list.
        EXPECT_EQ(resumed.Queue().Ids(), std::vector<int>(all.begin(), all.begin() + count));
        EXPECT_EQ(other.FindObject(3)->Has(kFlagQueued), count >= 1);
    }
}

} // namespace

namespace {

// Every answer lets the level end go on at once, except that of the workers walking home. The test
// holds the sequence with that one and counts the results it is given.
class EndParty final : public LevelEndParty
{
public:
    bool AllWorkersIdle() override { return true; }
    bool SendWorkersHome() override { return home; }
    LevelEndRun DescribeRun() const override { return {}; }
    void OnLevelResult(const LevelEndResult&) override { ++results; }
    bool IsHudFaded() const override { return true; }
    void ShowResultDialog() override {}

    bool home = false;
    int results = 0;
};

// Keeps the progress in memory and reports each save as done, so the level end runs without files.
class NoProgress final : public ProgressStore
{
public:
    ProfileProgress* Progress() override { return &progress; }
    bool Save() override { return true; }
    std::string PlayerName() const override { return {}; }
    void DeleteSavedLevel() override {}

    ProfileProgress progress;
};

} // namespace

TEST_F(ControllerTest, TheLevelEndRunsOnceTheWorkersAreHomeAndAchievementsGoToTheAwards)
{
    NoProgress store;
    // The sequence, the awards and the poster are all real; only the party, the store and the
    // sending function are replaced.
    AchievementAwards awards(store, level.Screen());
    // The post waits for the service until the test lets it answer.
    std::atomic<bool> answer{false};
    std::atomic<bool> cancelled{false};
    // The function waits on another thread, so the flags it shares with the test are atomic and
    // are declared before the poster that uses them. It leaves on an answer, a cancel or after 20
    // seconds, so a failing test cannot hang for good.
    ScorePoster poster(
        [&](const std::string&, const std::string&, const std::atomic<bool>& cancel) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!answer && !cancel && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            cancelled = cancel.load();
            return answer.load();
        });
    LevelEnd end(store, awards, poster);
    end.SetScoreServer("scores.test");
    EndParty party;
    LevelEndSequence sequence(end, party);
    play.SetLevelEnd(&sequence);
    play.SetAchievements(&awards);

    // The award is given before any level is loaded, so it goes straight to the awards object and
    // needs no running level.
    play.AwardAchievement(4);
    EXPECT_TRUE(play.HasAchievement(4));
    EXPECT_FALSE(play.HasAchievement(5));

    ASSERT_TRUE(play.LoadAndStart());
    play.Tick(10.0f);
    play.DecideLevel();
    // The workers are not home yet, so the decided level stands at 0 and these 20 ms are not
    // counted.
    play.Tick(20.0f);
    EXPECT_EQ(play.GetStateTime(), 0.0f); // the workers walk home
    EXPECT_EQ(party.results, 0);
    party.home = true;
    play.Tick(20.0f);
    play.Tick(20.0f);
    EXPECT_EQ(play.GetStateTime(), 40.0f);
    // Two ticks follow once the workers are home, giving 20 + 20 = 40, but the result is reported
    // just once.
    EXPECT_EQ(party.results, 1);
    EXPECT_TRUE(sequence.IsProcessed());
    play.UnloadLevel();
    // Unloading also resets the sequence, which leaves it ready for the next level.
    EXPECT_EQ(sequence.GetStateTime(), -1.0f);
    // Leaving the level neither cancels the post nor waits for it.
    EXPECT_EQ(poster.Started(), 1);
    // The answer is still held back, so the post must be open at this point. Had the unload waited
    // for it, the function would have run into its time limit first.
    EXPECT_EQ(poster.Finished(), 0);
    answer = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (poster.Finished() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(poster.Answered(), 1);
    EXPECT_FALSE(cancelled);
    // The sequence is a local object, so the controller, which lives longer, must drop its pointer
    // before the test ends.
    play.SetLevelEnd(nullptr);
}
