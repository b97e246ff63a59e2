/*
 * Plays the demo levels found in the game folder, once per difficulty with the automatic player
 * and once with no clicks beyond the start. The first runs must win with gold and the idle ones
 * must not win, so together they show that a level can be won but does not win itself. PlayLevel
 * returns a report of the run; the tests then also read the global g_level, so these checks must
 * come before another level is played.
 */
#include <array>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "tests/support/autoplayer/autoplayer.h"
#include "tests/support/autoplayer/demo_levels.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"

namespace {

class AutoplayTest : public testing::Test
{
protected:
    // GoogleTest makes a new fixture for each test, so each one opens its own game. A fatal
    // failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(game.Open(KALVERIN_GAME_DIR)) << game.Error(); }

    HeadlessGame game;
};

using LevelOnDifficulty = std::tuple<int, HeadlessGame::Difficulty>;

class DemoLevelTest : public AutoplayTest, public testing::WithParamInterface<LevelOnDifficulty>
{};

TEST_P(DemoLevelTest, TheAutomaticPlayerWinsItWithGold)
{
    AutoplayOptions options;
    std::tie(options.level, options.difficulty) = GetParam();
    const AutoplayReport report = PlayLevel(game, options);
    ASSERT_TRUE(report.entered) << report.error;
    const std::string line = DescribeReport(options, report);
    EXPECT_TRUE(report.decided) << line;
    EXPECT_TRUE(report.won) << line;
    // Good play earns gold.
    EXPECT_EQ(report.medal, 3) << line;
    EXPECT_GT(report.clicks, 0);
    // A mini-game is finished when no phases are left, other levels when their resource and quest
    // object goals are met.
    if (g_level.mode == Level::kModeMiniGame) {
        EXPECT_TRUE(g_level.phases.empty()) << "phase " << g_level.CurrentPhaseType() << " left";
    } else {
        // Every objective is met: resource goals reached, no quest object left.
        const std::array<int, 3> counters = g_level.Controller().GetQuestResourceCounters();
        // A goal of 0 is met by a counter of 0, so resources the level does not ask for pass as
        // well.
        for (size_t r = 0; r < counters.size(); ++r)
            EXPECT_GE(counters[r], g_level.questRes[r]) << "resource " << r;
        // A count that has gone below zero is accepted as finished too.
        EXPECT_LE(g_level.questObjectCount, 0);
    }
    // The level clock ran: the time lies within the level's gold limit.
    EXPECT_GT(report.elapsedMs, 0);
    // The limit is in seconds and the report in milliseconds: a timeHard of 90 allows 90000.
    EXPECT_LE(report.elapsedMs, g_level.timeHard * 1000);
}

// Combine pairs each level with both difficulties, so ten levels make twenty tests. The levels are
// looked up while tests are being registered, before a fixture has opened the game.
INSTANTIATE_TEST_SUITE_P(FirstEpisode, DemoLevelTest,
                         testing::Combine(testing::ValuesIn(FindDemoLevels(KALVERIN_GAME_DIR)),
                                          testing::Values(HeadlessGame::kRelaxed,
                                                          HeadlessGame::kNormal)),
                         [](const testing::TestParamInfo<LevelOnDifficulty>& param) {
                             const bool relaxed =
                                 std::get<1>(param.param) == HeadlessGame::kRelaxed;
                             // Test names must be unique and free of spaces and punctuation, so
                             // number and difficulty are joined directly, as in "Level3Relaxed".
                             return "Level" + std::to_string(std::get<0>(param.param)) +
                                    (relaxed ? "Relaxed" : "Normal");
                         });

class IdleLevelTest : public AutoplayTest, public testing::WithParamInterface<int>
{};

TEST_P(IdleLevelTest, WhenNobodyClicksItIsNotWon)
{
    AutoplayOptions options;
    options.level = GetParam();
    options.idle = true;
    const AutoplayReport report = PlayLevel(game, options);
    ASSERT_TRUE(report.entered) << report.error;
    const std::string line = DescribeReport(options, report);
    EXPECT_FALSE(report.won) << line;
    EXPECT_EQ(report.medal, 0) << line;
    // Only the start prompt's click.
    EXPECT_EQ(report.clicks, 1);
    if (g_level.mode == Level::kModeMiniGame) {
        // The attackers take the hero's lives: the level ends lost.
        EXPECT_TRUE(report.decided) << line;
        // Phases remain, the opposite of what the winning run must show.
        EXPECT_FALSE(g_level.phases.empty());
    } else {
        // The level clock ran down to its end with nothing gathered.
        EXPECT_FALSE(report.decided) << line;
        // An idle run must last exactly timeNorm, not merely stay within it: 120 seconds give
        // 120000.
        EXPECT_EQ(report.elapsedMs, g_level.timeNorm * 1000);
        // The outer parentheses keep the comma in the template arguments from splitting the
        // macro's arguments.
        EXPECT_EQ(g_level.collected, (std::array<int, 3>{}));
    }
}

INSTANTIATE_TEST_SUITE_P(FirstEpisode, IdleLevelTest,
                         testing::ValuesIn(FindDemoLevels(KALVERIN_GAME_DIR)),
                         [](const testing::TestParamInfo<int>& level) {
                             return "Level" + std::to_string(level.param);
                         });

} // namespace
