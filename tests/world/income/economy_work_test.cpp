// What finished buildings and cleared obstacles bring, the start of work
// with its sound, and the objectives.
#include <gtest/gtest.h>

#include "tests/world/income/economy_fixture.h"

namespace {

using WorkTest = EconomyTest;

// What value means depends on type: added storage, workers or speed, or the number of a worker
// type.
ObjectDesc Building(int type, int value, std::array<int, 3> income = {})
{
    ObjectDesc desc;
    desc.type = type;
    desc.value = value;
    std::copy(income.begin(), income.end(), desc.income);
    return desc;
}

// Runs one building of each type through completion on the same level, so later checks also show
// that earlier results stay in place.
TEST_F(WorkTest, FinishedBuildingAddsIncomeAndActsByType)
{
    level.income = {1, 0, 0};
    level.storage = 20;
    level.workerCount = 1;
    level.runSpeed = 20.0f;
    level.workerTypes = 1;

    LevelObject& store = Described(1, ObjectClass::Building, Building(1, 15, {2, 0, 1}));
    store.flags |= kFlagBusy | kFlagHidden;
    host.hovered = &store;
    economy.OnBuildingCompleted(store);
    // The building's own income is added to the level's: 1 + 2, 0 + 0 and 0 + 1.
    EXPECT_EQ(level.income, (std::array<int, 3>{3, 0, 1}));
    EXPECT_EQ(economyScreen.shownIncome, (std::map<int, int>{{0, 3}, {1, 0}, {2, 1}}));
    // Type 1 adds its value to storage, 20 + 15 = 35, and raises the delivery bonus by 1.
    EXPECT_EQ(level.storage, 35);
    EXPECT_EQ(economy.DeliveryBonus(), 1);
    EXPECT_EQ(host.hovered, nullptr);
    EXPECT_FALSE(store.Has(kFlagBusy));
    EXPECT_FALSE(store.IsHidden());

    LevelObject& house = Described(2, ObjectClass::Building, Building(2, 2));
    economy.OnBuildingCompleted(house);
    // Type 2 adds its value to the workers, 1 + 2 = 3, becomes the house and runs the queue so
    // that the new workers can start.
    EXPECT_EQ(level.workerCount, 3);
    EXPECT_EQ(host.house, &house);
    EXPECT_EQ(host.queueRuns, 1);

    economy.OnBuildingCompleted(Described(3, ObjectClass::Building, Building(4, 5)));
    // Type 4 adds its value to the run speed: 20 + 5 = 25.
    EXPECT_FLOAT_EQ(level.runSpeed, 25.0f);

    // Type 5 sets the bit numbered by value. Only 3 shows, giving 1 | 8 = 9: bit 0 was set
    // beforehand, and 6, -1 and 40 are out of range and must leave the mask alone. Adding 10 gives
    // each building its own id.
    for (int value : {3, 0, 6, -1, 40})
        economy.OnBuildingCompleted(
            Described(10 + value, ObjectClass::Building, Building(5, value)));
    EXPECT_EQ(level.workerTypes, 1 | (1 << 3));

    const Level::Mode unchanged = static_cast<Level::Mode>(level.mode);
    // Type 3 has no effect of its own, so its value of 9 must not reach storage, workers or mode.
    economy.OnBuildingCompleted(Described(4, ObjectClass::Building, Building(3, 9)));
    EXPECT_EQ(level.storage, 35);
    EXPECT_EQ(level.workerCount, 3);
    EXPECT_EQ(level.mode, unchanged);
}

// A quest building and an ordinary one both carry the sign, but lose it differently: the first has
// it replaced by the finishing effect, the second releases it to the level.
TEST_F(WorkTest, FinishedQuestBuildingCountsAsAnObjective)
{
    LevelObject& tower = Described(1, ObjectClass::Building, Building(3, 0), {40.0f, 60.0f});
    tower.flags |= kFlagQuest;
    behaviour.AttachEffect(tower, "objective");
    ASSERT_NE(tower.attachedEffect, nullptr);
    level.questObjectCount = 2;
    // Counted while the sign is still attached to the tower, so the difference afterwards shows
    // only what completion put into the level's list.
    const size_t before = level.effects.Size();
    economy.OnBuildingCompleted(tower);
    EXPECT_FALSE(tower.Has(kFlagQuest));
    EXPECT_EQ(level.questObjectCount, 1);
    EXPECT_EQ(economyScreen.refreshes, 1);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"objective"}));
    EXPECT_EQ(tower.attachedEffect, nullptr);
    // "objective_done" starts; the sign is removed at once, not left to play out.
    ASSERT_EQ(level.effects.Size(), before + 1);
    EXPECT_EQ(level.effects.At(before).GetName(), "objective_done");

    LevelObject& hut = Described(2, ObjectClass::Building, Building(3, 0));
    behaviour.AttachEffect(hut, "objective");
    economy.OnBuildingCompleted(hut);
    EXPECT_EQ(hut.attachedEffect, nullptr);
    ASSERT_EQ(level.effects.Size(), before + 2); // released to play out
    EXPECT_EQ(level.effects.At(before + 1).GetName(), "objective");
    // The hut has no quest flag, so finishing it leaves the count alone.
    EXPECT_EQ(level.questObjectCount, 1);
}

// Points are ten times the summed costs plus the whole seconds of the time, taken without its
// sign: (1 + 2 + 2) * 10 = 50 for 2.5 seconds, and 3.9 counts as 3. Half a second gives 0 and no
// label. Sums too large for an int stop at INT32_MAX.
TEST_F(WorkTest, ClearedObstacleScoresCostAndTime)
{
    struct Case
    {
        std::array<int, 3> cost;
        float time;
        int ret;
        int points; // 0: no label
    };
    for (const Case& c : {Case{{1, 2, 0}, 2.5f, 0, 50}, Case{{1, 2, 0}, -3.0f, 7, 60},
                          Case{{0, 0, 0}, -3.9f, 0, 30}, Case{{0, 0, 0}, 0.5f, 1, 0},
                          Case{{INT32_MAX, INT32_MAX, 0}, 1.0f, 0, INT32_MAX}}) {
        economyScreen.pointLabels.clear();
        ObjectDesc desc;
        std::copy(c.cost.begin(), c.cost.end(), desc.cost);
        desc.time = c.time;
        desc.ret = c.ret;
        LevelObject& rock = Described(1, ObjectClass::Plain, desc, {5.0f, 6.0f});
        // The result tells only whether ret is non-zero; the points do not depend on it.
        EXPECT_EQ(economy.OnObstacleCleared(rock), c.ret != 0);
        if (c.points == 0) {
            EXPECT_TRUE(economyScreen.pointLabels.empty());
        } else {
            ASSERT_EQ(economyScreen.pointLabels.size(), 1u);
            EXPECT_EQ(economyScreen.pointLabels[0].amount, c.points);
            EXPECT_EQ(economyScreen.pointLabels[0].point.x, 5.0f);
        }
        // Removed so that the next case can use id 1 again.
        level.objects.Delete(&rock);
    }
}

TEST_F(WorkTest, ClearedObstacleCountsQuestsAndHidesItsMessageArrow)
{
    LevelObject& rock = Described(1, ObjectClass::Plain, ObjectDesc{});
    rock.flags |= kFlagDestroyQuest;
    MessageRecord record;
    record.values[MessageRecord::kText] = 12;
    rock.message = record;
    // The arrow belongs to the message on the screen. It is hidden only if that message has the
    // same text number as the rock's own.
    economyScreen.current = record;
    EXPECT_FALSE(economy.OnObstacleCleared(rock));
    EXPECT_EQ(economy.DestroyedQuestObjects(), 1);
    EXPECT_EQ(economyScreen.arrowsHidden, 1);

    // Now 13 on the screen differs from the rock's 12, so the arrow stays. The quest counter still
    // rises, as it does not depend on the message.
    economyScreen.current.values[MessageRecord::kText] = 13;
    economy.OnObstacleCleared(rock);
    EXPECT_EQ(economy.DestroyedQuestObjects(), 2);
    EXPECT_EQ(economyScreen.arrowsHidden, 1);
}

TEST_F(WorkTest, WorkStartsABarAndItsSoundByKind)
{
    struct Case
    {
        int snd;
        std::vector<std::string> played;
        int soundId;
        bool looping;
    };
    // Sound 1 plays once and leaves no handle. Sound 2 loops and its handle is kept for stopping
    // it. Sound 3 is not played yet; its id is stored on the object. Number 9 is not in the table,
    // so nothing happens, but the bar still starts.
    for (const Case& c : {Case{1, {"saw"}, 0, false}, Case{2, {"hammer loop"}, 0, true},
                          Case{3, {}, 3, false}, Case{9, {}, 0, false}}) {
        SCOPED_TRACE(c.snd);
        sounds.played.clear();
        economyScreen.obstacleBars.clear();
        economyScreen.barSeconds.clear();
        ObjectDesc desc;
        desc.time = 4.5f;
        desc.offs = 30;
        desc.ani = 2;
        desc.snd = c.snd;
        LevelObject& tree = Described(7, ObjectClass::Respawning, desc, {10.0f, 100.0f});
        // The return value is the description's ani, which is 2 here.
        EXPECT_EQ(economy.StartObstacleWork(tree), 2);
        EXPECT_EQ(sounds.played, c.played);
        EXPECT_EQ(tree.soundId, c.soundId);
        EXPECT_EQ(tree.loopingSound != 0, c.looping);
        ASSERT_EQ(economyScreen.obstacleBars.size(), 1u);
        EXPECT_EQ(economyScreen.obstacleBars[0].amount, 7);
        // The bar sits offs above the object's centre: 100 - 30 = 70.
        EXPECT_EQ(economyScreen.obstacleBars[0].point.y, 70.0f);
        EXPECT_FLOAT_EQ(economyScreen.barSeconds[0], 4.5f);
        level.objects.Delete(&tree);
    }
}

TEST_F(WorkTest, WorkSoundRestartStopsTheLoopingOne)
{
    ObjectDesc desc;
    desc.time = 1.0f;
    desc.snd = 2;
    LevelObject& wall = Described(1, ObjectClass::Plain, desc);
    economy.PlayWorkSound(wall);
    // Kept to check that the restart stops exactly this sound. Otherwise its handle would be
    // overwritten and the loop could no longer be stopped.
    const SoundHandle first = wall.loopingSound;
    economy.PlayWorkSound(wall);
    EXPECT_EQ(sounds.stopped, (std::vector<SoundHandle>{first}));
    EXPECT_NE(wall.loopingSound, first);
    economy.StopWorkSound(wall);
    EXPECT_EQ(sounds.stopped.size(), 2u);
    // A handle of 0 means no looping sound, so stopping has to reset it.
    EXPECT_EQ(wall.loopingSound, 0u);

    // Instant work plays nothing and runs no bar.
    descs.back().time = -1.0f;
    // -1 tells the caller that no work was started. The played count stays at the 2 from the calls
    // above.
    EXPECT_EQ(economy.StartObstacleWork(wall), -1);
    EXPECT_EQ(sounds.played.size(), 2u);
    EXPECT_TRUE(economyScreen.obstacleBars.empty());
    // An object that was given no description gets the same answer.
    EXPECT_EQ(economy.StartObstacleWork(Add(2)), -1);
}

// Each counter must reach its goal and no quest object may be left. 9 of 10 fails, and so does 10
// of 10 with one object left. A surplus such as 6 of 5 is fine, a goal of 0 is met from the start,
// and a count of -1 is treated as none left.
TEST_F(WorkTest, ObjectivesNeedEveryGoalAndNoQuestObjectLeft)
{
    struct Case
    {
        std::array<int, 3> goals;
        std::array<int, 3> counters;
        int questObjects;
        bool met;
    };
    for (const Case& c :
         {Case{{0, 10, 0}, {0, 9, 0}, 0, false}, Case{{0, 10, 0}, {0, 10, 0}, 1, false},
          Case{{5, 10, 0}, {6, 10, 0}, 0, true}, Case{{0, 0, 0}, {0, 0, 0}, -1, true}}) {
        level.questRes = c.goals;
        economy.SetQuestCounters(c.counters);
        level.questObjectCount = c.questObjects;
        EXPECT_EQ(economy.ObjectivesMet(), c.met);
    }
}

} // namespace
