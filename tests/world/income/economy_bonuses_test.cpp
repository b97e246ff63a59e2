// The six bonuses: their effects, their end, the workers' effect and the
// bonus achievements.
#include <gtest/gtest.h>

#include "tests/world/income/economy_fixture.h"

namespace {

using BonusesTest = EconomyTest;

// Walks the whole worker list rather than the first workerCount places, so a full result equals
// Level::kWorkers even while the level uses two or three of them.
int WorkersWithEffect(const Level& level)
{
    int count = 0;
    for (size_t i = 0; i < level.workers.Size(); ++i)
        count += level.workers[i].attachedEffect ? 1 : 0;
    return count;
}

// Bonuses 0, 1, 5 and 3 overlap here, so each must undo its own effect without touching the
// others. The fixture starts with two workers and none of them busy.
TEST_F(BonusesTest, EachBonusChangesTheLevelUntilItEnds)
{
    level.runSpeed = 20.0f;
    economy.ActivateBonus(0);
    // Bonus 0 raises the walking speed by half: 20 * 1.5 = 30. The level's own runSpeed is the
    // base, and the speed returns to it once the bonus ends.
    EXPECT_FLOAT_EQ(economy.WalkSpeed(), 30.0f);
    economy.ActivateBonus(1);
    EXPECT_FLOAT_EQ(economy.SpeedFactor(), 2.0f);
    economy.ActivateBonus(5);
    EXPECT_TRUE(economy.IsClockStopped());
    economy.ActivateBonus(3);
    EXPECT_EQ(level.workerCount, 3);
    // An added worker can take waiting work, so starting bonus 3 runs the queue once. The other
    // three bonuses leave the queue alone.
    EXPECT_EQ(host.queueRuns, 1);
    EXPECT_EQ(economy.RunningBonuses(), 4);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"b0", "b1", "b5", "b3"}));

    economy.EndBonus(0);
    EXPECT_FLOAT_EQ(economy.WalkSpeed(), 20.0f);
    economy.EndBonus(1);
    EXPECT_FLOAT_EQ(economy.SpeedFactor(), 1.0f);
    economy.EndBonus(5);
    EXPECT_FALSE(economy.IsClockStopped());
    economy.EndBonus(3); // every worker is idle: the extra one leaves at once
    EXPECT_EQ(level.workerCount, 2);
    EXPECT_FALSE(economy.IsExtraWorkerEndPending());
    EXPECT_EQ(economy.RunningBonuses(), 0);
}

TEST_F(BonusesTest, InstantBonusAddsTwoOfEachWithinStorage)
{
    // Storage is 20 from the fixture. Adding 2 to each gives 21, 5 and 22, capped to 20, 5 and 20,
    // and the part cut off is not counted as lost.
    level.resources = {19, 3, 20};
    economy.ActivateBonus(4);
    EXPECT_EQ(level.resources, (std::array<int, 3>{20, 5, 20}));
    EXPECT_EQ(economy.Lost(), (std::array<int, 3>{}));
    // Bonus 4 acts at once and never enters the running count, so no worker gets an effect and its
    // later end has nothing to take back.
    EXPECT_EQ(economy.RunningBonuses(), 0);
    EXPECT_EQ(WorkersWithEffect(level), 0);
    economy.EndBonus(4);
    EXPECT_EQ(level.resources, (std::array<int, 3>{20, 5, 20}));
}

TEST_F(BonusesTest, WorkersGlowFromTheFirstBonusUntilTheLastEnds)
{
    economy.ActivateBonus(0);
    ASSERT_EQ(WorkersWithEffect(level), Level::kWorkers);
    // The address identifies the effect: if bonus 2 attached a fresh one in place of the old, the
    // comparison below would fail.
    const LevelEffectItem* first = level.workers[0].attachedEffect.get();
    economy.ActivateBonus(2);
    EXPECT_EQ(level.workers[0].attachedEffect.get(), first); // attached once
    // Bonus 4 must not raise the count. If it did, ending 0 and 2 would leave one bonus counted
    // and the workers would keep their effect.
    economy.ActivateBonus(4);
    economy.EndBonus(0);
    EXPECT_EQ(WorkersWithEffect(level), Level::kWorkers);
    // Size before the last end. Each worker then hands its effect over to the level's list, which
    // grows by exactly Level::kWorkers.
    const size_t before = level.effects.Size();
    economy.EndBonus(2);
    EXPECT_EQ(WorkersWithEffect(level), 0);
    EXPECT_EQ(level.effects.Size(), before + Level::kWorkers); // left to play out
    // An unmatched end leaves the count at 0.
    economy.EndBonus(1);
    EXPECT_EQ(economy.RunningBonuses(), 0);
    // Activating again shows that the unmatched end did no harm: the count goes from 0 to 1 and
    // the effects are attached anew.
    economy.ActivateBonus(1);
    EXPECT_EQ(WorkersWithEffect(level), Level::kWorkers);
}

// Ending bonus 3 while all three workers are busy cannot take one away, so the end stays pending
// and RemoveExtraWorkerIfIdle retries it until one is free.
TEST_F(BonusesTest, ExtraWorkerStaysUntilAWorkerIsIdle)
{
    economy.ActivateBonus(3);
    ASSERT_EQ(level.workerCount, 3);
    for (int i = 0; i < 3; ++i)
        level.workers[static_cast<size_t>(i)].flags |= kFlagBusy;
    economy.EndBonus(3);
    EXPECT_EQ(level.workerCount, 3);
    EXPECT_TRUE(economy.IsExtraWorkerEndPending());
    EXPECT_FALSE(economy.RemoveExtraWorkerIfIdle());

    // Worker 1 comes home: it takes the last place and leaves.
    LevelObject* idle = level.workers.At(1);
    idle->flags &= ~kFlagBusy;
    LevelObject* last = level.workers.At(2);
    EXPECT_TRUE(economy.RemoveExtraWorkerIfIdle());
    EXPECT_EQ(level.workerCount, 2);
    // The two workers swap places before the count drops from 3 to 2. Without the swap, lowering
    // the count would drop the busy worker in place 2 and keep the idle one.
    EXPECT_EQ(level.workers.At(1), last);
    EXPECT_EQ(level.workers.At(2), idle);
    EXPECT_FALSE(economy.IsExtraWorkerEndPending());
    // With nothing pending, a further call must do nothing, or it would remove an ordinary worker.
    EXPECT_FALSE(economy.RemoveExtraWorkerIfIdle());
    EXPECT_EQ(level.workerCount, 2);
}

// With all ordinary workers already in use, bonus 3 adds nobody. Its end must then remove nobody
// and leave nothing pending, or the level would lose a worker it had before.
TEST_F(BonusesTest, ExtraWorkerNeedsASpareWorker)
{
    level.workerCount = Level::kOrdinaryWorkers;
    economy.ActivateBonus(3);
    EXPECT_EQ(level.workerCount, Level::kOrdinaryWorkers);
    economy.EndBonus(3);
    EXPECT_EQ(level.workerCount, Level::kOrdinaryWorkers);
    EXPECT_FALSE(economy.IsExtraWorkerEndPending());
}

TEST_F(BonusesTest, ExtraWorkerBoughtAgainBeforeLeavingIsKept)
{
    economy.ActivateBonus(3);
    level.workers[0].flags |= kFlagBusy;
    level.workers[1].flags |= kFlagBusy;
    level.workers[2].flags |= kFlagBusy;
    economy.EndBonus(3);
    // Starting bonus 3 again cancels the pending end and keeps the worker already there, so the
    // count stays at 3 instead of rising to 4.
    economy.ActivateBonus(3);
    EXPECT_EQ(level.workerCount, 3);
    EXPECT_FALSE(economy.IsExtraWorkerEndPending());
    level.workers[0].flags &= ~kFlagBusy;
    // Worker 0 is idle by now, so this end removes the extra worker at once.
    economy.EndBonus(3);
    EXPECT_EQ(level.workerCount, 2);
}

TEST_F(BonusesTest, RestoredBonusesAreSilentAndBadIndexesDoNothing)
{
    // In the resumed state a bonus takes effect without its sound.
    level.state = Level::kStateResumed;
    economy.ActivateBonus(1);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_FLOAT_EQ(economy.SpeedFactor(), 2.0f);
    // Valid bonuses are 0 to 5, so -1 and 6 lie just outside the range. Neither call may change
    // the count, since a bad end could otherwise cancel the running bonus 1.
    for (int bad : {-1, 6, 1000}) {
        economy.ActivateBonus(bad);
        economy.EndBonus(bad);
    }
    EXPECT_EQ(economy.RunningBonuses(), 1);
    EXPECT_FLOAT_EQ(economy.SpeedFactor(), 2.0f);
}

// Bonus 0 looks at the special workers: 3 + 2 busy earns nothing, while 1 + 3 earns achievement 9.
// For bonus 1, 1 + 2 busy earns achievement 11 but 0 + 2 does not. Bonus 2 earns nothing even with
// 3 + 4 busy.
TEST_F(BonusesTest, BusyWorkersDuringBonusBarsEarnAchievements)
{
    struct Case
    {
        int ordinaryBusy;
        int specialsBusy;
        int bonus;
        std::vector<int> awards;
    };
    // Three workers in use, to match the largest ordinaryBusy among the cases.
    level.workerCount = 3;
    for (const Case& c : {Case{3, 2, 0, {}}, Case{1, 3, 0, {9}}, Case{1, 2, 1, {11}},
                          Case{0, 2, 1, {}}, Case{3, 4, 2, {}}}) {
        SCOPED_TRACE(testing::Message()
                     << c.ordinaryBusy << " + " << c.specialsBusy << " in bonus " << c.bonus);
        host.awards.clear();
        host.earned.clear();
        economyScreen.running = {{c.bonus, true}};
        // The workers are shared by the cases, so busy flags from the previous one have to go
        // first.
        for (int i = 0; i < Level::kWorkers; ++i)
            level.workers[static_cast<size_t>(i)].flags &= ~kFlagBusy;
        for (int i = 0; i < c.ordinaryBusy; ++i)
            level.GetWorker(i)->flags |= kFlagBusy;
        // Special workers are numbered from 1, ordinary ones from 0.
        for (int t = 1; t <= c.specialsBusy; ++t)
            level.GetSpecialWorker(t)->flags |= kFlagBusy;
        economy.CheckBonusAchievements();
        EXPECT_EQ(host.awards, c.awards);
        economy.CheckBonusAchievements(); // earned ones are not awarded again
        EXPECT_EQ(host.awards, c.awards);
    }
}

} // namespace
