// Workers sent and coming home: the worker walking home that takes a
// cost-less job, the achievements of workers out and idle, the special
// house's picture while its worker is out, and the extra worker of bonus 3.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "tests/support/scoped_services.h"
#include "tests/world/controller/controller_play_fixture.h"
#include "tests/world/income/recording_sounds.h"
#include "tests/world/level_end/level_end_fakes.h"
#include "world/objects/path_node.h"

namespace {

using Outcome = LevelController::ClickOutcome;

// A line of waypoints 5 - home 1 - 2 - 3 - 4 (the tree), 100 apart; 6
// stands alone; 7-9 are the homes of special workers 1-3. Four ordinary
// workers.
const char* const kLineLevel = R"(<level mode="0" run_speed="20" storage="50" quest_res="0,0,99"
    workers_free="2" worker_types="15">
  <object id="1" class="3" subclass="1" pos="0,0" size="20,20" links="2,5"/>
  <object id="2" class="3" pos="100,0" size="20,20" links="3"/>
  <object id="3" class="3" pos="200,0" size="20,20" links="4"/>
  <object id="4" class="3" pos="300,0" size="20,20" obj_link="10"/>
  <object id="5" class="3" pos="-100,0" size="20,20"/>
  <object id="6" class="3" pos="0,300" size="20,20"/>
  <object id="7" class="3" subclass="2" pos="-100,-200" size="20,20"/>
  <object id="8" class="3" subclass="3" pos="0,-200" size="20,20"/>
  <object id="9" class="3" subclass="4" pos="100,-200" size="20,20"/>
  <object id="10" tex="tree" class="1" subclass="1" flags="e" pos="310,10" size="30,30" respawn="0,0"/>
  <object id="30" tex="house" class="2" subclass="1" pos="-200,0" size="40,40"/>
  <object id="31" tex="hut" class="2" subclass="2" pos="-200,100" size="40,40"/>
</level>)";

// Starts the line level with recorders for awards and sounds attached. The tests then set worker
// flags and paths by hand and call the controller, so a case does not have to wait for real walks.
class WorkersTest : public ControllerPlayFixture
{
protected:
    void SetUp() override
    {
        ControllerPlayFixture::SetUp();
        CreateTextureManager();
        services.Hold(g_textureManager);
        CreateSpriteRegistry();
        services.Hold(g_spriteRegistry);
        control.SetAchievements(&awards);
        control.SetSounds(&sounds);
        WriteLevelFile(kLineLevel);
        ASSERT_TRUE(control.LoadAndStart());
        // The tests address the ordinary workers by index 0 to 3, so they stop here if the level
        // gives another number.
        ASSERT_EQ(level.workerCount, 4);
    }

    void TearDown() override
    {
        // The recorders are members of this class and die before the base part, so the controller
        // drops them first. The services are released last, after the base has torn down its own
        // state.
        control.SetSounds(nullptr);
        control.SetAchievements(nullptr);
        ControllerPlayFixture::TearDown();
        services.Release();
    }

    // Registers an opaque 8 by 8 picture under the name, four bytes a pixel. The house test uses
    // it to decide which pictures exist. A failed assertion returns from this helper only, not
    // from the calling test.
    static void MakeSprite(const std::string& name)
    {
        std::vector<uint8_t> pixels(8 * 8 * 4, 0xFF);
        ASSERT_NE(g_textureManager->CreateFromPixels(name, 8, 8, kPixelFormatArgb, kTextureHasAlpha,
                                                     pixels.data()),
                  nullptr);
    }

    // Job paths hold node indices, not the waypoint ids of the XML, so the expected paths have to
    // be translated through this.
    int Node(int waypointId) { return level.FindPathNode(&Object(waypointId))->index; }
    Vec2 At(int waypointId) { return Object(waypointId).box.centre; }

    // Out, walking home by way of the next waypoint, nothing more to do.
    LevelObject& WalkingHome(int worker, int nextId, Vec2 position)
    {
        LevelObject& w = *level.GetWorker(worker);
        w.flags = (w.flags | kFlagBusy) & ~kFlagHidden;
        // Paths are stored back to front: the last entry is the node walked to next and the first
        // is the end of the walk, here home.
        w.job->path = {Node(1), Node(nextId)};
        // An empty return path marks a worker with nothing left to carry. One with entries left is
        // not free for a new job.
        w.job->returnPath.clear();
        w.box.centre = position;
        return w;
    }

    ScopedServices services;
    FakeProgressStore store;
    // Declared after store, which it is constructed with; members are built in order of
    // declaration.
    RecordingAwards awards{store, bars};
    RecordingSounds sounds;
};

TEST_F(WorkersTest, TheReturningWorkerBestPlacedForTheWaypointIsChosen)
{
    struct Candidate
    {
        int worker;
        int next;
        bool atWork = false;
        bool carrying = false; // a return path left
    };
    struct Case
    {
        const char* name;
        std::vector<Candidate> candidates;
        bool othersIdle;
        bool withWaypoint;
        int expected; // worker index, -1 none
    };
    // Hops are counted to waypoint 4. Home is three away, waypoint 3 one, waypoint 2 two and
    // waypoint 5 four, by way of home. So a worker heading for 5 loses to an idle one at home, but
    // is taken when nobody is there. Waypoint 6 has no links and cannot be chosen.
    const Case cases[] = {
        {"nearer than home", {{1, 3}}, true, true, 1},
        {"farther than home", {{1, 5}}, true, true, -1},
        {"nobody at home", {{1, 5}}, false, true, 1},
        {"equal hops: the later", {{1, 3}, {2, 3}}, true, true, 2},
        {"fewest hops", {{1, 2}, {2, 5}}, false, true, 1},
        {"cut off", {{1, 6}}, false, true, -1},
        {"at work", {{1, 3, true}}, true, true, -1},
        {"still carrying", {{1, 3, false, true}}, true, true, -1},
        {"no waypoint: the first", {{2, 5}, {3, 2}}, true, false, 2},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < level.workerCount; ++i) {
            LevelObject& w = *level.GetWorker(i);
            w.job->path.clear();
            w.job->returnPath.clear();
            // The workers not listed as candidates are either idle at home, which sets the three
            // hops to beat, or busy without a path, which keeps them from being picked.
            w.flags = c.othersIdle ? (w.flags & ~(kFlagBusy | kFlagAtWork)) : (w.flags | kFlagBusy);
        }
        for (const Candidate& k : c.candidates) {
            LevelObject& w = WalkingHome(k.worker, k.next, At(k.next));
            if (k.atWork)
                w.flags |= kFlagAtWork;
            if (k.carrying)
                w.job->returnPath = {Node(1)};
        }
        // Without a waypoint there is no distance to compare: in the last case worker 2 is
        // returned although worker 3 is nearer to the tree.
        const LevelObject* found =
            control.FindReturningWorker(c.withWaypoint ? &Object(4) : nullptr);
        EXPECT_EQ(found, c.expected < 0 ? nullptr : level.GetWorker(c.expected)) << c.name;
    }
}

TEST_F(WorkersTest, ACostLessJobGoesToTheWorkerWalkingHomeFromItsNextNode)
{
    struct Case
    {
        float x; // the worker's place on its way to waypoint 3
        std::vector<int> path;
    };
    // Waypoint 3 is at x 200 and waypoint 4 at 300, so they are 100 apart. From 190 the worker has
    // 10 to go to 3 and heads straight for 4; from 80 it has 120 to go, so 3 stays in the path as
    // the next node.
    const Case cases[] = {
        {190.0f, {4}}, // nearer to 3 than 3 is to 4: 3 is skipped
        {80.0f, {4, 3}},
    };
    for (const Case& c : cases) {
        // The level is started anew for each case, because the click assigns the tree and changes
        // the worker's job.
        ASSERT_TRUE(control.LoadAndStart());
        LevelObject& returning = WalkingHome(1, 3, {c.x, 0.0f});
        sounds.played.clear();
        EXPECT_EQ(control.OnClick(&Object(2 + 2)).outcome, Outcome::Dispatched) << c.x;
        std::vector<int> expected;
        for (int id : c.path)
            expected.push_back(Node(id));
        EXPECT_EQ(returning.job->path, expected) << c.x;
        // The way back is also stored back to front and runs through all four nodes to home, even
        // when waypoint 3 was skipped on the way out.
        EXPECT_EQ(returning.job->returnPath,
                  (std::vector<int>{Node(1), Node(2), Node(3), Node(4)}));
        EXPECT_EQ(returning.job->destination.x, At(c.path.back()).x);
        EXPECT_TRUE(Object(10).Has(kFlagAssigned));
        EXPECT_FALSE(level.GetWorker(0)->Has(kFlagBusy)) << "nobody leaves home";
        EXPECT_TRUE(sounds.played.empty()) << "no worker goes out";
    }
}

TEST_F(WorkersTest, AReturningWorkerWithoutAWayKeepsWalkingHome)
{
    // Waypoint 3 stands before an unfinished building: counted as a hop,
    // never passed.
    Object(3).linkedObject = &Object(30);
    // From waypoint 2 the tree is two hops away against three from home, so this worker is the one
    // considered. The search for a real path then fails at 3, and the refusal must leave its walk
    // home, the idle worker and the tree as they were.
    LevelObject& returning = WalkingHome(1, 2, At(2));
    const std::vector<int> homeward = returning.job->path;
    EXPECT_EQ(control.OnClick(&Object(4)).outcome, Outcome::Refused);
    EXPECT_EQ(returning.job->path, homeward);
    EXPECT_FALSE(level.GetWorker(0)->Has(kFlagBusy));
    EXPECT_FALSE(Object(10).Has(kFlagAssigned));
}

TEST_F(WorkersTest, WorkersOutAtOnceEarnTheirAchievements)
{
    struct Case
    {
        int ordinary;
        int special;
        bool crew; // 6: an ordinary worker and two special ones
        bool busy; // 10: five out
    };
    // Award 10 needs five out in total: 4+1 and 2+3 earn it, 3+1 does not. Award 6 is missed by
    // the rows with a single special worker, and 0+3 earns it with no ordinary worker flagged
    // busy.
    const Case cases[] = {
        {1, 2, true, false},  {4, 1, false, true}, {0, 3, true, false},
        {3, 1, false, false}, {2, 3, true, true},  {1, 1, false, false},
    };
    for (const Case& c : cases) {
        // An award stays in the store once earned, so the progress is emptied or an earlier case
        // would answer for a later one.
        store.progress = {};
        for (int i = 0; i < level.workerCount; ++i)
            if (i < c.ordinary)
                level.GetWorker(i)->flags |= kFlagBusy;
            else
                level.GetWorker(i)->flags &= ~kFlagBusy;
        for (int type = 1; type <= 3; ++type)
            if (type <= c.special)
                level.GetSpecialWorker(type)->flags |= kFlagBusy;
            else
                level.GetSpecialWorker(type)->flags &= ~kFlagBusy;
        // Setting the flags earns nothing by itself; this call does the counting. The same worker
        // is passed in every case, so the results differ through the flags alone.
        control.OnWorkerSent(*level.GetWorker(0));
        EXPECT_EQ(awards.Has(6), c.crew) << c.ordinary << "+" << c.special;
        EXPECT_EQ(awards.Has(10), c.busy) << c.ordinary << "+" << c.special;
    }
}

TEST_F(WorkersTest, FourIdleWorkersAtAQueueReplayEarnTheirAchievement)
{
    // Three idle workers are too few, and so are four with one busy. The queue is empty
    // throughout, so the award depends on the replay being run and not on a job being found.
    level.workerCount = 3;
    control.RunQueue();
    EXPECT_FALSE(awards.Has(13));
    level.workerCount = 4;
    level.GetWorker(3)->flags |= kFlagBusy;
    control.RunQueue();
    EXPECT_FALSE(awards.Has(13));
    level.GetWorker(3)->flags &= ~kFlagBusy;
    control.RunQueue();
    EXPECT_TRUE(awards.Has(13));
}

TEST_F(WorkersTest, TheSpecialHouseLooksEmptyWhileItsWorkerIsOut)
{
    // Only the empty picture exists at first, so the return below has nothing to change back to
    // and the hut keeps "hut_empty" until "hut" is made.
    MakeSprite("hut_empty");
    LevelObject& hut = Object(31);
    ASSERT_EQ(control.GetHouse(2), &hut);
    LevelObject& special = *level.GetSpecialWorker(2);
    special.flags |= kFlagBusy;
    control.OnWorkerSent(special);
    EXPECT_EQ(hut.textureName, "hut_empty");
    // The ordinary house has no "_empty" picture and keeps its own.
    control.OnWorkerSent(*level.GetWorker(0));
    EXPECT_EQ(Object(30).textureName, "house");

    // The hut is hidden to show that a return which finds the full picture also makes the house
    // visible again.
    hut.flags |= kFlagHidden;
    control.OnWorkerReturned(special);
    EXPECT_EQ(hut.textureName, "hut_empty") << "no picture of the full hut";
    MakeSprite("hut");
    control.OnWorkerReturned(special);
    EXPECT_EQ(hut.textureName, "hut");
    EXPECT_FALSE(hut.IsHidden());
    // The return sound is played both times, so it does not depend on the picture having changed.
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"worker_out", "worker_out", "worker_return",
                                                       "worker_return"}));
}

TEST_F(WorkersTest, TheExtraWorkerOfBonusThreeLeavesOnceOneIsIdle)
{
    for (int i = 0; i < 4; ++i)
        level.GetWorker(i)->flags |= kFlagBusy;
    economy.ActivateBonus(3);
    EXPECT_EQ(level.workerCount, 5);
    LevelObject* extra = level.GetWorker(4);
    // The extra worker is marked busy too, so that ending the bonus finds nobody idle to remove
    // and the count stays at 5.
    extra->flags |= kFlagBusy;
    economy.EndBonus(3);
    EXPECT_EQ(level.workerCount, 5) << "every worker is out";
    // A waiting job is queued so that, once a worker turns idle, leaving and taking the job
    // compete for the same worker.
    control.Queue().Push(Object(4));
    Frames(1);
    EXPECT_EQ(level.workerCount, 5);

    LevelObject* first = level.GetWorker(1);
    first->flags &= ~kFlagBusy;
    // One frame is enough: the idle worker is removed before the queue can hand it the tree.
    Frames(1);
    EXPECT_EQ(level.workerCount, 4);
    EXPECT_EQ(level.GetWorker(1), extra) << "the busy last worker took the idle one's place";
    // The two workers swap slots, so the one who left is still found at index 4, just past the
    // count of 4. Code that goes through the workers has to stop at workerCount.
    EXPECT_EQ(level.GetWorker(4), first);
    EXPECT_FALSE(first->Has(kFlagBusy)) << "the worker who left takes no job";
    // The four who remain are all busy, so the job stays in the queue.
    EXPECT_EQ(control.Queue().Size(), 1u);
}

} // namespace
