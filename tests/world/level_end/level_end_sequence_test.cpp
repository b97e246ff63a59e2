/*
 * Steps a LevelEndSequence through the end of a level by calling Tick with chosen frame times,
 * while a fake party says whether the workers are idle and home and the HUD is faded. The state
 * time is -1 while the level runs, stays 0 after Begin until the workers are home, and then counts
 * milliseconds. Processing through LevelEnd comes first and happens once; the result dialog
 * follows when its delay has passed.
 */
#include "world/level_end/level_end_sequence.h"

#include <gtest/gtest.h>

#include "tests/world/level_end/level_end_fakes.h"
#include "world/level/level.h"
#include "world/level_end/score_post.h"

namespace {
class FakeParty final : public LevelEndParty
{
public:
    bool AllWorkersIdle() override { return idle; }
    bool SendWorkersHome() override
    {
        ++homeCalls;
        return home;
    }
    LevelEndRun DescribeRun() const override
    {
        // Episode and level keep their defaults, which puts the record at levels[0][0]. 50 s used
        // against the hard limit of 100 s makes gold, medal code 3.
        LevelEndRun run;
        run.levelTimeTotal = 200000;
        run.levelTimeLeft = 150000;
        return run;
    }
    void OnLevelResult(const LevelEndResult& result) override
    {
        results.push_back(result.medalCode);
    }
    bool IsHudFaded() const override { return faded; }
    void ShowResultDialog() override { ++dialogs; }

    bool idle = true;
    bool home = true;
    bool faded = true;
    int homeCalls = 0;
    std::vector<int> results;
    int dialogs = 0;
};

class LevelEndSequenceTest : public testing::Test
{
protected:
    LevelEndSequenceTest()
    {
        level.timeNorm = 200;
        level.timeHard = 100;
    }

    Level level;
    FakeProgressStore store;
    TrophyScreen screen;
    AchievementAwards awards{store, screen};
    ScorePoster poster{
        [](const std::string&, const std::string&, const std::atomic<bool>&) { return true; }};
    LevelEnd end{store, awards, poster};
    FakeParty party;
    LevelEndSequence sequence{end, party};
};
} // namespace

TEST_F(LevelEndSequenceTest, WaitsForIdleWorkersToWalkHomeThenProcessesOnce)
{
    sequence.Tick(level, 100.0f);
    EXPECT_EQ(sequence.GetStateTime(), -1.0f); // the level runs
    sequence.Begin(false);
    party.idle = false;
    sequence.Tick(level, 100.0f);
    EXPECT_EQ(party.homeCalls, 0); // busy workers are not called home
    party.idle = true;
    party.home = false;
    sequence.Tick(level, 100.0f);
    EXPECT_EQ(party.homeCalls, 1);
    EXPECT_EQ(sequence.GetStateTime(), 0.0f);
    EXPECT_FALSE(sequence.IsProcessed());
    party.home = true;
    // Five ticks make 500 ms, too short for the dialog; the result must still be handed over once
    // and not per tick.
    for (int i = 0; i < 5; ++i)
        sequence.Tick(level, 100.0f);
    EXPECT_TRUE(sequence.IsProcessed());
    EXPECT_EQ(party.results, std::vector<int>{3});
    EXPECT_EQ(sequence.GetResult().medalCode, 3);
    EXPECT_EQ(store.progress.levels[0][0].medal, 3);
    EXPECT_EQ(store.savedLevelDeletions, 1);
}

TEST_F(LevelEndSequenceTest, TheDialogWaitsForTheFadedHudAndItsDelay)
{
    sequence.Begin(false);
    party.faded = false;
    sequence.Tick(level, 100.0f); // processed
    // Time runs on although the HUD is not faded, so the loop ends. At 1500 ms only the HUD still
    // holds the dialog back.
    while (sequence.GetStateTime() < 1500.0f)
        sequence.Tick(level, 100.0f);
    EXPECT_EQ(party.dialogs, 0);
    party.faded = true;
    sequence.Tick(level, 100.0f);
    sequence.Tick(level, 100.0f);
    EXPECT_TRUE(sequence.IsResultShown());
    EXPECT_EQ(party.dialogs, 1);

    // Begin starts afresh, and with the HUD faded only the delay counts: 100 + 1300 = 1400 ms is
    // too early, 1500 ms is enough.
    sequence.Begin(false);
    sequence.Tick(level, 100.0f);
    sequence.Tick(level, 1300.0f);
    EXPECT_EQ(party.dialogs, 1); // 1400 ms
    sequence.Tick(level, 100.0f);
    EXPECT_EQ(party.dialogs, 2);
}

TEST_F(LevelEndSequenceTest, ALostMiniGameSkipsTheWalkAndShowsAfterHalfASecond)
{
    level.mode = Level::kModeMiniGame;
    // Busy workers hold up a normal end; here the first Tick processes regardless.
    party.idle = false;
    sequence.Begin(true);
    sequence.Tick(level, 100.0f);
    ASSERT_TRUE(sequence.IsProcessed());
    EXPECT_FALSE(sequence.GetResult().won);
    sequence.Tick(level, 300.0f);
    EXPECT_EQ(party.dialogs, 0);
    sequence.Tick(level, 100.0f);
    EXPECT_EQ(party.dialogs, 1);
    EXPECT_EQ(party.homeCalls, 0);
}

TEST_F(LevelEndSequenceTest, APressBringsTheDialogToTheNextTick)
{
    sequence.Begin(false);
    sequence.OnMousePress();
    EXPECT_EQ(sequence.GetStateTime(), 0.0f) << "the workers are not yet home";
    sequence.Tick(level, 100.0f);
    sequence.Tick(level, 100.0f);
    sequence.OnMousePress();
    // One below the 1500 ms delay, so the press shows nothing itself and the next Tick, even one
    // of 16 ms, opens the dialog.
    EXPECT_EQ(sequence.GetStateTime(), 1499.0f);
    sequence.Tick(level, 16.0f);
    EXPECT_EQ(party.dialogs, 1);
    sequence.Reset();
    // After Reset no end is under way, and a press must not start one.
    sequence.OnMousePress();
    EXPECT_EQ(sequence.GetStateTime(), -1.0f);
}
