#include <array>
#include <cstdio>
#include <string>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/autoplayer/autoplayer.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"

namespace {

bool IsMiniGameLevel(const std::filesystem::path& file)
{
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return text.find("mode=\"3\"") != std::string::npos;
}

// The levels of the first episode the built game holds, but its mini-games.
std::vector<int> DemoLevels()
{
    std::vector<int> levels;
    for (int level = 1; level <= 10; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "level_01_%02d.xml", level);
        std::error_code error;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(KALVERIN_GAME_DIR, error))
            if (entry.path().filename() == name) {
                // Mini-game levels are played by their own player
                // (tests/world/minigame).
                if (!IsMiniGameLevel(entry.path()))
                    levels.push_back(level);
                break;
            }
    }
    return levels;
}

class AutoplayTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(game.Open(KALVERIN_GAME_DIR)) << game.Error(); }

    HeadlessGame game;
};

class DemoLevelTest : public AutoplayTest, public testing::WithParamInterface<int>
{};

TEST_P(DemoLevelTest, TheAutomaticPlayerWinsItOnTheNormalDifficulty)
{
    AutoplayOptions options;
    options.level = GetParam();
    const AutoplayReport report = PlayLevel(game, options);
    ASSERT_TRUE(report.entered) << report.error;
    EXPECT_TRUE(report.decided) << DescribeReport(options, report);
    EXPECT_TRUE(report.won) << DescribeReport(options, report);
    // Good play earns gold.
    EXPECT_EQ(report.medal, 3) << DescribeReport(options, report);
    EXPECT_GT(report.clicks, 0);
    // Every objective is met: resource goals reached, no quest object left.
    const std::array<int, 3> counters = g_level.Controller().GetQuestResourceCounters();
    for (size_t r = 0; r < counters.size(); ++r)
        EXPECT_GE(counters[r], g_level.questRes[r]) << "resource " << r;
    EXPECT_LE(g_level.questObjectCount, 0);
    // The level clock ran: the time lies within the level's normal limit.
    EXPECT_GT(report.elapsedMs, 0);
    EXPECT_LT(report.elapsedMs, g_level.timeNorm * 1000);
}

INSTANTIATE_TEST_SUITE_P(FirstEpisode, DemoLevelTest, testing::ValuesIn(DemoLevels()),
                         [](const testing::TestParamInfo<int>& level) {
                             return "Level" + std::to_string(level.param);
                         });

TEST_F(AutoplayTest, WhenNobodyClicksTheFirstLevelRunsOutOfTimeUnwon)
{
    AutoplayOptions options;
    options.idle = true;
    const AutoplayReport report = PlayLevel(game, options);
    ASSERT_TRUE(report.entered) << report.error;
    EXPECT_FALSE(report.won);
    EXPECT_EQ(report.medal, 0);
    // Only the start prompt's click; the level clock ran down to its end.
    EXPECT_EQ(report.clicks, 1);
    EXPECT_EQ(report.elapsedMs, g_level.timeNorm * 1000);
    EXPECT_EQ(g_level.collected, (std::array<int, 3>{}));
}

} // namespace
