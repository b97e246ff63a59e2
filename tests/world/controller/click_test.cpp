// Clicks on waypoints: workers sent, commands queued, parked or refused,
// costs paid once, and a random run within every limit.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world/controller/controller_fixture.h"
#include "tests/world/income/recording_sounds.h"
#include "world/behaviour/level_behaviour.h"
#include "world/controller/level_controller.h"
#include "world/income/economy.h"
#include "world/income/game_sounds.h"
#include "world/objects/level_object.h"
#include "world/tables/object_desc.h"

namespace {

using Outcome = LevelController::ClickOutcome;

// The small fixture level: home waypoint 2 linked to waypoint 3 in front
// of tree 9, which is made a reachable job costing 5 wood.
class ClickTest : public ControllerFixture
{
protected:
    void SetUp() override
    {
        // A failed ASSERT inside a called function only leaves that function. The macro makes the
        // failure end this SetUp too, before anything uses a half-built level.
        ASSERT_NO_FATAL_FAILURE(LevelTest::SetUp());
        ServeSmallLevel(3, play);
        // The economy and the behaviour are attached before the level is loaded and started, so
        // they are in place from the first step of play.
        play.SetEconomy(&economy);
        play.SetBehaviour(&behaviour);
        ASSERT_TRUE(play.LoadAndStart());
        // The tree exists only once the level is loaded, so its description and flag can be set no
        // earlier. Entry 1 of the cost is wood.
        tree().description = &desc;
        tree().flags |= kFlagPulsing;
        desc.cost[1] = 5;
    }

    // These look the object up on each call instead of keeping a reference, because Restart sets
    // the level up anew. They dereference the result directly, so the ids must exist in the small
    // level.
    LevelObject& waypoint() { return *level.FindObject(3); }
    LevelObject& tree() { return *level.FindObject(9); }
    LevelObject& worker() { return *level.GetWorker(0); }

    ObjectDesc desc;
    LevelBehaviour behaviour{level};
    Economy economy{level, behaviour};
    // Declared last and so destroyed first, while the economy and the behaviour it points to are
    // still alive.
    LevelController play{level};
};

TEST_F(ClickTest, ShortOfWoodQueuesAndTheQueueSendsTheWorkerOnceItIsAffordable)
{
    ASSERT_NE(level.GetWorker(0), nullptr);
    // Two wood against a cost of five: the click is kept in the queue with a message, and the
    // worker stays free.
    level.resources = {1, 2, 3};
    const LevelController::ClickResult queued = play.OnClick(&waypoint());
    EXPECT_EQ(queued.outcome, Outcome::Queued);
    ASSERT_NE(queued.messageKey, nullptr);
    EXPECT_EQ(std::string(queued.messageKey), "insuf_res");
    EXPECT_TRUE(waypoint().Has(kFlagQueued));
    EXPECT_FALSE(worker().Has(kFlagBusy));

    play.Tick(16.0f);
    EXPECT_FALSE(worker().Has(kFlagBusy)) << "still short of wood";

    // The next tick retries the queue by itself, with no new click. The price is paid at dispatch:
    // 7 - 5 = 2.
    level.resources[1] = 7;
    play.Tick(16.0f);
    EXPECT_TRUE(worker().Has(kFlagBusy));
    EXPECT_TRUE(tree().Has(kFlagAssigned));
    EXPECT_FALSE(tree().Has(kFlagPulsing));
    EXPECT_TRUE(play.Queue().Empty());
    EXPECT_EQ(level.resources[1], 2);
    EXPECT_FALSE(worker().job->path.empty());
    // The way home has to begin where the way out ends, or the worker would jump between the two
    // paths.
    EXPECT_EQ(worker().job->returnPath.front(), worker().job->path.back());

    // A second click on the worked tree neither sends nor pays again.
    EXPECT_EQ(play.OnClick(&waypoint()).outcome, Outcome::None);
    play.Tick(16.0f);
    EXPECT_EQ(level.resources[1], 2);
}

TEST_F(ClickTest, ReadyClickSendsAtOnceAndASecondClickOnAQueuedOneTakesItOut)
{
    // Exactly the price is enough, which leaves 0 wood.
    level.resources = {0, 5, 0};
    EXPECT_EQ(play.OnClick(&waypoint()).outcome, Outcome::Dispatched);
    EXPECT_EQ(level.resources[1], 0);
    EXPECT_EQ(play.GetClickTarget(), nullptr);

    play.Restart();
    // Restart brings the tree back without the description and flag that SetUp had added, so both
    // are set again before the next click.
    tree().description = &desc;
    tree().flags |= kFlagPulsing;
    level.resources = {0, 0, 0};
    EXPECT_EQ(play.OnClick(&waypoint()).outcome, Outcome::Queued);
    // For a waypoint already in the queue a click means cancel. It carries no message and also
    // clears the queued flag.
    const LevelController::ClickResult again = play.OnClick(&waypoint());
    EXPECT_EQ(again.outcome, Outcome::Dequeued);
    EXPECT_EQ(again.messageKey, nullptr);
    EXPECT_FALSE(waypoint().Has(kFlagQueued));
}

TEST_F(ClickTest, RefusalsNameTheirReason)
{
    struct Case
    {
        const char* name;
        int work;
        bool reachable;
        bool questGated;
        bool queueFull;
        Outcome outcome;
        const char* key;
    };
    const Case cases[] = {
        {"worker type missing", 2, true, false, false, Outcome::Refused, "no_free_worker_%02d"},
        {"quest gated", 0, true, true, false, Outcome::Refused, "no_quest_object"},
        {"blocked with room", 0, false, false, false, Outcome::Queued, nullptr},
        {"blocked, queue full", 0, false, false, true, Outcome::Refused, "path_blocked"},
    };
    for (const Case& c : cases) {
        play.Queue().Clear();
        // A capacity of 0 makes the queue full without having to fill it.
        play.Queue().SetCapacity(c.queueFull ? 0 : 3);
        // Nine wood covers the cost of five, so a shortage can never be the reason for the
        // outcome.
        level.resources = {0, 9, 0};
        desc.work = c.work;
        // The flags are assigned and not merged, which drops whatever the case before left on the
        // tree.
        tree().flags = c.reachable ? kFlagPulsing : 0u;
        if (c.questGated)
            tree().flags |= kFlagAfterDestroy;
        // The gate needs both parts: the flag on the tree and a quest object still counted.
        play.SetQuestObjects({c.questGated ? 1 : 0, 0});
        const LevelController::ClickResult result = play.OnClick(&waypoint());
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        // Building a std::string from a null pointer is undefined, so a missing key is compared as
        // an empty string.
        EXPECT_EQ(std::string(result.messageKey ? result.messageKey : ""),
                  std::string(c.key ? c.key : ""))
            << c.name;
        EXPECT_EQ(level.resources[1], 9) << c.name << ": nothing paid";
        EXPECT_FALSE(worker().Has(kFlagBusy)) << c.name;
    }
}

TEST_F(ClickTest, RandomClicksKeepEveryCounterWithinItsLimits)
{
    // The fixed seed makes a failure repeatable with the same standard library. The engine's
    // numbers are the same everywhere, but those of uniform_int_distribution may differ between
    // libraries.
    std::mt19937 random(20261219);
    for (int click = 0; click < 4000; ++click) {
        // A fresh level every 500 clicks, eight in all, keeps the run from getting stuck in a
        // state where nothing more can happen. The description and the small storage have to be
        // set again each time.
        if (click % 500 == 0) {
            ASSERT_TRUE(play.Restart());
            tree().description = &desc;
            level.storage = 10;
        }
        // The upper bound is inclusive, so the index can also be one past the last object.
        std::uniform_int_distribution<int> pick(0, static_cast<int>(level.objects.Size()));
        LevelObject* object = level.objects.At(static_cast<size_t>(pick(random)));
        if (random() % 3 == 0)
            tree().flags ^= kFlagPulsing;
        // Amounts from 0 to 11 against a storage of 10, so that additions also run into the limit.
        if (random() % 5 == 0)
            economy.AddResource(static_cast<int>(random() % 3), static_cast<int>(random() % 12));
        play.OnClick(object);
        // Frames last 0 to 39 ms, which includes a frame in which no time passes.
        play.Tick(static_cast<float>(random() % 40));
        // The limits are checked after every click and tick, and ASSERT stops at the first breach
        // with the number of the click that led to it.
        for (int r = 0; r < 3; ++r) {
            ASSERT_GE(level.resources[r], 0) << click;
            ASSERT_LE(level.resources[r], level.storage) << click;
        }
        ASSERT_LE(play.CountFreeWorkers(), level.workerCount) << click;
        ASSERT_LE(play.Queue().Size(), play.Queue().Capacity()) << click;
    }
}

} // namespace

namespace {

TEST_F(ClickTest, WithTheQueueFullAClickIsParkedForAWorkerAboutToArriveElseRefused)
{
    level.resources = {0, 5, 0};
    ASSERT_EQ(play.OnClick(&waypoint()).outcome, Outcome::Dispatched);
    level.workerCount = 1; // the one worker is out
    // With no room in the queue a click can only be sent, parked or refused.
    play.Queue().SetCapacity(0);
    // The first dispatch marked the tree as assigned and took the wood. Both are put back, so the
    // missing worker is the only obstacle left.
    tree().flags &= ~kFlagAssigned;
    tree().flags |= kFlagPulsing;
    level.resources = {0, 5, 0};

    // With the way home cleared and a single waypoint left, the worker counts as on its last
    // stretch and the distance to the destination decides: 1000 units away is too far to wait for,
    // 1 unit is close enough to park the click.
    worker().job->returnPath.clear();
    worker().job->path.assign(1, 0);
    worker().job->destination = {worker().box.centre.x + 1000.0f, worker().box.centre.y};
    const LevelController::ClickResult refused = play.OnClick(&waypoint());
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    ASSERT_NE(refused.messageKey, nullptr);
    EXPECT_EQ(std::string(refused.messageKey), "no_free_workers");

    worker().job->destination = {worker().box.centre.x + 1.0f, worker().box.centre.y};
    const LevelController::ClickResult parked = play.OnClick(&waypoint());
    EXPECT_EQ(parked.outcome, Outcome::Parked);
    EXPECT_EQ(parked.messageKey, nullptr);
    EXPECT_EQ(play.GetParkedClick(), &waypoint());

    // The worker comes home: the parked click is served and paid once.
    worker().flags &= ~kFlagBusy;
    play.Tick(16.0f);
    EXPECT_EQ(play.GetParkedClick(), nullptr);
    EXPECT_TRUE(worker().Has(kFlagBusy));
    EXPECT_EQ(level.resources[1], 0);
}

TEST_F(ClickTest, MouseDownCountsClicksClicksTheHoveredObjectAndHurriesTheEnd)
{
    level.resources = {0, 5, 0};
    play.SetHoveredObject(&waypoint());
    // While the menu pauses the game the press neither clicks the object nor counts as held, but
    // it still adds to the click count, which is why the total below is 2.
    screen.pausedByMenu = true;
    EXPECT_EQ(play.OnMouseDown().outcome, Outcome::None);
    EXPECT_FALSE(play.IsButtonDown());
    screen.pausedByMenu = false;
    EXPECT_EQ(play.OnMouseDown().outcome, Outcome::Dispatched);
    EXPECT_TRUE(play.IsButtonDown());
    play.OnMouseUp();
    EXPECT_FALSE(play.IsButtonDown());
    EXPECT_EQ(level.clicksCount, 2);

    play.DecideLevel();
    play.Tick(100.0f);
    play.OnMouseDown();
    // Once the level is decided, a press no longer works on the hovered object but sets the state
    // time, which brings the end closer.
    EXPECT_EQ(play.GetStateTime(), 1499.0f);
}

} // namespace

namespace {

TEST_F(ClickTest, WorkersLeaveAndComeHomeWithTheirSoundsAndTheFreeWorkerFlagFollows)
{
    RecordingSounds sounds;
    play.SetSounds(&sounds);
    level.workerCount = 1;
    // The flag is a stored value, so it has to be refreshed after each change before it is read.
    play.UpdateFreeWorkerFlag();
    EXPECT_TRUE(play.HasFreeWorker());
    level.resources = {0, 5, 0};
    ASSERT_EQ(play.OnClick(&waypoint()).outcome, Outcome::Dispatched);
    play.UpdateFreeWorkerFlag();
    EXPECT_FALSE(play.HasFreeWorker());
    // The return is reported directly instead of ticking the worker all the way home; only the
    // sound and its order after worker_out matter here.
    play.OnWorkerReturned(worker());
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"worker_out", "worker_return"}));
    // The recorder is local to the test, so the controller must let go of it before it is
    // destroyed.
    play.SetSounds(nullptr);
}

} // namespace

namespace {

TEST_F(ClickTest, TheTickRevealsReachableTargetsBeforeTheyCanBeWorked)
{
    tree().flags &= ~kFlagPulsing;
    level.resources = {0, 5, 0};
    EXPECT_EQ(play.OnClick(&waypoint()).outcome, Outcome::Queued) << "not reachable yet";
    // Without this the tick would serve the queued click as soon as the tree is revealed, and the
    // second click would not be the one that sends the worker.
    play.Queue().Clear();
    play.Tick(16.0f);
    EXPECT_TRUE(tree().Has(kFlagPulsing));
    EXPECT_TRUE(tree().Has(kFlagReachable));
    EXPECT_EQ(play.OnClick(&waypoint()).outcome, Outcome::Dispatched);
}

} // namespace

namespace {

TEST_F(ClickTest, ClosingTheOpeningMessageRevealsTargetsOnlyBeforePlay)
{
    tree().flags &= ~kFlagPulsing;
    // The state is set by hand to show that it alone decides: closing a message during play
    // reveals nothing, while closing it in a level that is only loaded does.
    level.state = Level::kStatePlaying;
    play.OnLevelMessageClosed();
    EXPECT_FALSE(tree().Has(kFlagPulsing));
    level.state = Level::kStateLoaded;
    play.OnLevelMessageClosed();
    EXPECT_TRUE(tree().Has(kFlagPulsing));

    ASSERT_NE(worker().animation, nullptr);
    // A halted animation with time left on its timer. BeginPlay must start it and clear the timer,
    // or the first frame of play would be cut short by those 30 ms.
    worker().animation->step = 0;
    worker().animation->timer = 30.0f;
    play.BeginPlay();
    EXPECT_EQ(level.state, Level::kStatePlaying);
    EXPECT_EQ(worker().animation->step, 1);
    EXPECT_EQ(worker().animation->timer, 0.0f);

    // Every later click goes through it: a running or decided level keeps
    // its state and its workers' animation clocks.
    for (const int state : {Level::kStatePlaying, Level::kStateDecided}) {
        level.state = state;
        worker().animation->timer = 30.0f;
        play.BeginPlay();
        EXPECT_EQ(level.state, state);
        EXPECT_EQ(worker().animation->timer, 30.0f) << state;
    }
}

} // namespace
