/*
 * Runs whole level ends through LevelEnd::Finish and checks what they leave behind: the result,
 * the player's record and totals, the awards, the saves and the posted score. The fixture joins a
 * real LevelEnd to fakes, and its Finish helper turns an elapsed time into a run of episode 2,
 * with limits of 200 s and 100 s deciding the medal. No string or value table is loaded, so texts
 * and rewards are the built-in ones and the score server is set by hand. Posts go to a callback
 * that records them, and SentPaths waits for it.
 */
#include "world/level_end/level_end.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <utility>

#include "tests/world/level_end/level_end_fakes.h"
#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/level_end/score_post.h"

namespace {
constexpr int kTotalMs = 200000;

class LevelEndTest : public testing::Test
{
protected:
    LevelEndTest()
    {
        level.timeNorm = 200;
        level.timeHard = 100;
        level.SetScreen(&screen);
        end.SetScoreServer("scores.test");
    }
    // The screen is declared after the level and so destroyed before it; the level must let go of
    // it first.
    ~LevelEndTest() override { level.SetScreen(nullptr); }

    // A won normal level of episode 2, level 3, after that many ms.
    LevelEndResult Finish(int elapsedMs, LevelEndRun run = {}, int levelNumber = 3)
    {
        // These four fields are overwritten whatever the caller set; flags such as lost and
        // forcedEnd pass through.
        run.episode = 2;
        run.level = levelNumber;
        run.levelTimeTotal = kTotalMs;
        run.levelTimeLeft = kTotalMs - elapsedMs;
        return end.Finish(level, run);
    }
    LevelRecord& Record() { return store.progress.levels[1][2]; }
    std::vector<std::string> SentPaths()
    {
        // Joining first makes sure the posts have arrived; without it a test could read the list
        // too early.
        poster.JoinAll();
        const std::lock_guard lock(sentLock);
        return sent;
    }

    Level level;
    FakeProgressStore store;
    TrophyScreen screen;
    RecordingAwards awards{store, screen};
    std::mutex sentLock;
    std::vector<std::string> sent;
    ScorePoster poster{
        [this](const std::string& server, const std::string& path, const std::atomic<bool>&) {
            const std::lock_guard lock(sentLock);
            sent.push_back(server + path);
            return true;
        }};
    LevelEnd end{store, awards, poster};
};
} // namespace

TEST_F(LevelEndTest, AFirstGoldStoresTheRecordsSavesAndPosts)
{
    level.resources = {10, 5, 0};
    const LevelEndResult result = Finish(90000);
    EXPECT_TRUE(result.won);
    EXPECT_EQ(result.medalCode, 3);
    // The level holds the medal as 0 to 2, the result and the record as one more, so that 0 can
    // mean no medal.
    EXPECT_EQ(level.medal, 2);
    // 3300 for the 110 s left, 7000 for gold and 10 for each of the 15 goods: 10450.
    EXPECT_EQ(result.score, 3 * 110000 / 100 + 7000 + 150);
    EXPECT_TRUE(result.newBest);
    EXPECT_EQ(result.newGoldEpisode, 2);
    EXPECT_EQ(result.crystals, 1);
    EXPECT_EQ(result.resultText, "win");
    EXPECT_EQ(result.resultNumber, 2032);
    EXPECT_EQ(Record().medal, 3);
    EXPECT_EQ(Record().bestScore, result.score);
    EXPECT_EQ(Record().bestTime, 90);
    EXPECT_EQ(store.progress.totalScore, result.score);
    EXPECT_EQ(store.progress.crystals, 1);
    // Stored from zero, while the posted level=23 puts episode 2 and level 3 side by side, counted
    // from one.
    EXPECT_EQ(store.progress.lastEpisode, 1);
    EXPECT_EQ(store.progress.lastLevel, 2);
    EXPECT_GE(store.saves, 1);
    EXPECT_EQ(store.savedLevelDeletions, 1);
    EXPECT_EQ(result.scoreLabel, u":\\"); // no string table: the label text is empty
    ASSERT_TRUE(result.posted);
    const std::vector<std::string> sentPaths = SentPaths();
    ASSERT_EQ(sentPaths.size(), 1u);
    const std::string expected = "scores.test/setscore?score=" + std::to_string(result.score) +
                                 "&level=23&name=Ann&total=" + std::to_string(result.score) +
                                 "&sgn=";
    EXPECT_EQ(sentPaths[0].substr(0, expected.size()), expected);
}

TEST_F(LevelEndTest, BestScoreAndTimeAreReplacedOnlyWhenBeaten)
{
    struct Case
    {
        LevelRecord before;
        int elapsedMs;
        int bestScore; // after
        // A stored 0 means no time yet, so 150 s replaces it although it is larger.
        int bestTime;  // after
        // A negative best score counts as 0: from -50 to 5500 the total grows by 5500, not 5550.
        int totalIncrease;
        // True in the one case with gold before, gold now and a higher score. An equal score, a
        // first gold or a silver run does not earn the award.
        bool trophyZero;
    };
    // Gold at 90 s scores 10300, at 95 s 10150; silver at 150 s 5500.
    for (const Case& c : {Case{{3, 10000, 80, 0}, 90000, 10300, 80, 300, true},
                          Case{{3, 10300, 120, 0}, 90000, 10300, 90, 0, false},
                          Case{{3, 12000, 95, 0}, 95000, 12000, 95, 0, false},
                          Case{{2, 4000, 150, 0}, 90000, 10300, 90, 6300, false},
                          Case{{3, 1000, 60, 0}, 150000, 5500, 60, 4500, false},
                          Case{{1, -50, 0, 0}, 150000, 5500, 150, 5500, false}}) {
        SCOPED_TRACE(c.elapsedMs);
        store.progress.Clear();
        store.progress.totalScore = 100000;
        Record() = c.before;
        screen.trophies.clear();
        const LevelEndResult result = Finish(c.elapsedMs);
        EXPECT_EQ(Record().bestScore, c.bestScore);
        EXPECT_EQ(Record().bestTime, c.bestTime);
        EXPECT_EQ(Record().medal, std::max(c.before.medal, result.medalCode));
        EXPECT_EQ(store.progress.totalScore, 100000 + c.totalIncrease);
        EXPECT_EQ(result.newBest, c.totalIncrease != 0 || c.before.bestScore < 0);
        EXPECT_EQ(awards.Has(0), c.trophyZero);
    }
}

TEST_F(LevelEndTest, ALostMiniGameGivesNothingButStillPosts)
{
    level.mode = Level::kModeMiniGame;
    LevelEndRun run;
    run.lost = true;
    const LevelEndResult result = Finish(50000, run);
    EXPECT_FALSE(result.won);
    EXPECT_EQ(result.medalCode, 0);
    EXPECT_EQ(result.crystals, 0);
    EXPECT_TRUE(result.crystalText.empty());
    EXPECT_TRUE(result.scoreLabel.empty());
    EXPECT_EQ(result.resultText, "loose");
    EXPECT_EQ(Record().medal, 0);
    EXPECT_EQ(Record().bestScore, 0);
    EXPECT_EQ(store.progress.totalScore, 0);
    EXPECT_EQ(SentPaths().size(), 1u);
    EXPECT_EQ(store.savedLevelDeletions, 1);
}

TEST_F(LevelEndTest, OnlyAFirstEndOfTheLastLevelsMiniGameFinishesTheEpisode)
{
    struct Case
    {
        int levelNumber;
        bool miniGame;
        bool lost;
        int medalBefore;
        bool finished;
    };
    const Case cases[] = {
        {10, true, true, 0, true},   // lost: the story goes on all the same
        {10, true, false, 0, true},  // won
        {10, true, false, 2, false}, // played before
        {4, true, false, 0, false},  // a mini-game inside the episode
        {4, true, true, 0, false},
        {10, false, false, 0, false}, // a normal last level ends through level 11
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelNumber * 100 + c.miniGame * 10 + c.lost);
        level.mode = c.miniGame ? Level::kModeMiniGame : Level::kModeNormal;
        store.progress.levels[1][c.levelNumber - 1].medal = c.medalBefore;
        LevelEndRun run;
        run.lost = c.lost;
        EXPECT_EQ(Finish(50000, run, c.levelNumber).episodeFinished, c.finished);
        // A won run stores its medal, and the next case must find the level as not yet played.
        store.progress.levels[1][c.levelNumber - 1] = {};
    }
}

TEST_F(LevelEndTest, ALostNormalLevelCountsAsWon)
{
    LevelEndRun run;
    run.lost = true;
    // 50 s over the normal limit. The loss is ignored outside the mini-game mode, so this is an
    // ordinary win with the lowest medal.
    const LevelEndResult result = Finish(250000, run);
    EXPECT_TRUE(result.won);
    EXPECT_EQ(result.medalCode, 1);
    EXPECT_EQ(result.resultText, "win");
    EXPECT_FALSE(result.episodeFinished);
}

TEST_F(LevelEndTest, NothingIsPostedWithoutAServerOrAfterACheat)
{
    LevelEndRun cheat;
    cheat.forcedEnd = true;
    // This flag is what stops the post: the forced end below, which leaves it unset, is sent.
    cheat.forcedByCheat = true;
    cheat.forcedResult = 3;
    const LevelEndResult cheated = Finish(300000, cheat);
    EXPECT_EQ(cheated.medalCode, 3);
    EXPECT_EQ(cheated.resultText, "cheatwin");
    EXPECT_FALSE(cheated.posted);

    LevelEndRun menu;
    menu.forcedEnd = true;
    menu.forcedResult = 1;
    EXPECT_TRUE(Finish(10000, menu).posted);

    // A path, a user part or port 0 in the server name makes the run end without a post.
    for (const char* server : {"", "host/path", "a@b", "host:0"}) {
        end.SetScoreServer(server);
        EXPECT_FALSE(Finish(10000).posted) << server;
    }
    EXPECT_EQ(SentPaths().size(), 1u);
}

TEST_F(LevelEndTest, TheTimeTextShowsMinutesAndSeconds)
{
    // The text comes from gameTime and not from the run: 125000 ms is 125 s, or 2:05.
    level.gameTime = 125000;
    EXPECT_EQ(Finish(125000).timeText, u"\u5173\u5361\u65F6\u95F4: 2:05\\");
    // Part seconds are dropped, so 59999 ms shows as 0:59 although the run itself took 60 s.
    level.gameTime = 59999;
    EXPECT_EQ(Finish(60000).timeText, u"\u5173\u5361\u65F6\u95F4: 0:59\\");
}

TEST_F(LevelEndTest, EachLevelEndAchievementHasItsRule)
{
    // Gold on that many levels other than this one.
    const auto setGold = [this](int count) {
        // Four episodes of ten levels. Skipping this run's own record leaves 39, so a gold run on
        // top of them makes 40.
        for (int i = 0; i < 40 && count > 0; ++i)
            if (&store.progress.levels[i / 10][i % 10] != &Record()) {
                store.progress.levels[i / 10][i % 10].medal = 3;
                --count;
            }
    };
    struct Case
    {
        const char* name;
        std::function<void()> prepare;
        int elapsedMs;
        uint32_t expected;
    };
    // The gold rules differ. Bit 2 needs a gold run now, so two stored golds and a silver run give
    // nothing. Bit 3 counts stored golds, so three of them with a silver run still earn it. Bits
    // 15 and 20 come at twenty and forty.
    const Case cases[] = {
        {"first gold", [] {}, 90000, 0},
        {"second gold", [&] { setGold(1); }, 90000, 1u << 2},
        {"second gold, not gold", [&] { setGold(2); }, 150000, 0},
        {"third gold", [&] { setGold(2); }, 90000, 1u << 2 | 1u << 3},
        {"twentieth gold", [&] { setGold(19); }, 90000, 1u << 2 | 1u << 3 | 1u << 15},
        {"fortieth gold", [&] { setGold(39); }, 90000, 1u << 2 | 1u << 3 | 1u << 15 | 1u << 20},
        {"gold kept, silver run",
         [&] {
             setGold(2);
             Record().medal = 3;
         },
         150000, 1u << 3},
        {"99 clicks", [&] { level.clicksCount = 99; }, 150000, 0},
        {"100 clicks", [&] { level.clicksCount = 100; }, 150000, 1u << 1},
        {"wood and gold",
         [&] {
             level.collected = {500, 100, 100};
         },
         150000, 1u << 14 | 1u << 17},
        {"wood 99",
         [&] {
             level.collected = {0, 99, 99};
         },
         150000, 0},
        {"bonus offered, unused", [&] { level.bonusCost[4] = 30; }, 150000, 1u << 5},
        {"bonus offered, used",
         [&] {
             level.bonusCost[4] = 30;
             level.bonusUsed = 1;
         },
         150000, 0},
        {"mini-game, all lives",
         [&] {
             level.mode = Level::kModeMiniGame;
             // Keeping all lives means that livesLeft, 3 for these runs, equals the level's
             // health. The next case has health 4, so one life is gone.
             level.health = 3;
         },
         150000, 1u << 8},
        {"mini-game, a life lost",
         [&] {
             level.mode = Level::kModeMiniGame;
             level.health = 4;
         },
         150000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.progress.Clear();
        // Clear and Reset wipe what the last case set, so the limits are set again and prepare has
        // to run after them.
        level.Reset();
        level.timeNorm = 200;
        level.timeHard = 100;
        level.health = 0;
        c.prepare();
        LevelEndRun run;
        run.livesLeft = 3;
        Finish(c.elapsedMs, run);
        // Award 21 depends on the other awards and is left out of the comparison.
        EXPECT_EQ(store.progress.achievements & ~(1u << 21), c.expected);
    }
}

TEST_F(LevelEndTest, TheLastFinalMiniGameWithAllLivesAwardsNineteen)
{
    level.mode = Level::kModeMiniGame;
    level.health = 2;
    // The last levels of episodes 1, 3 and 4 already have their extra goal; episode 2 is the one
    // left.
    for (int e : {0, 2, 3})
        store.progress.levels[e][9].extraGoal = 1;
    LevelEndRun run;
    run.episode = 2;
    run.level = 10;
    run.livesLeft = 1;
    run.levelTimeTotal = kTotalMs;
    end.Finish(level, run);
    EXPECT_FALSE(awards.Has(19));
    run.livesLeft = 2;
    end.Finish(level, run);
    EXPECT_TRUE(awards.Has(8));
    EXPECT_TRUE(awards.Has(19));
}

TEST_F(LevelEndTest, AnExtraGoalMetWithoutAnAwardIsSaved)
{
    // This score and time are out of reach for the runs below, so the extra goal is the only part
    // of the record they can change.
    Record() = {3, 20000, 50, 0};
    Finish(95000);
    EXPECT_EQ(Record().extraGoal, 0); // not ten seconds under the limit
    const int saves = store.saves;
    Finish(90000);
    // 90 s is exactly ten seconds under the hard limit of 100 s, and that is enough.
    EXPECT_EQ(Record().extraGoal, 1);
    EXPECT_EQ(store.saves, saves + 2);
    EXPECT_EQ(store.progress.achievements, 0u);
}

TEST_F(LevelEndTest, TheCurrentRunReadsTheLevelAndItsTimeBar)
{
    struct ClockScreen final : LevelScreen
    {
        int GetLevelTime() const override { return 61000; }
    } clock;
    level.SetScreen(&clock);
    // The globals are shared with other tests in the process, so they are put back before anything
    // is checked.
    const int episode = std::exchange(g_currentEpisode, 3);
    const int levelNumber = std::exchange(g_currentLevel, 7);
    const LevelEndRun run = DescribeCurrentLevelEnd(level);
    level.SetScreen(&screen);
    g_currentEpisode = episode;
    g_currentLevel = levelNumber;
    EXPECT_EQ(run.episode, 3);
    EXPECT_EQ(run.level, 7);
    EXPECT_EQ(run.levelTimeTotal, 200000);
    EXPECT_EQ(run.levelTimeLeft, 61000);
}
