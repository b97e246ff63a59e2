// The demo episode's mini-game levels, read from the content sources and
// played with the economy: a player who clicks each target as it comes
// wins, one who does nothing loses.
#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "tests/support/autoplayer/mini_game_plan.h"
#include "tests/world/minigame/phase_fixture.h"
#include "world/income/economy.h"

namespace {

class DemoMiniGameTest : public PhaseTest, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        PhaseTest::SetUp();
        m_files = std::make_unique<FileSystem>();
        m_files->Mount(KALVERIN_CONTENT_SOURCE);
        ASSERT_TRUE(LoadObjectDescs());
        ASSERT_TRUE(LoadAnimDescs());
        control.SetEconomy(&economy);
        g_currentLevel = GetParam();
        SeedRandom(static_cast<uint32_t>(GetParam()));
        ASSERT_TRUE(control.LoadAndStart()) << level.GetError();
        ASSERT_EQ(level.mode, Level::kModeMiniGame);
        ASSERT_FALSE(level.phases.empty());
        control.BeginPlay();
        hud.lives = level.health;
    }

    // One click of a player who reacts to what the phase shows, if there is
    // something to click.
    void React()
    {
        if (LevelObject* target = PickMiniGameTarget(level))
            Click(*target);
    }

    Economy economy{level, behaviour};
};

TEST_P(DemoMiniGameTest, PlayerWhoReactsWins)
{
    const int lives = level.health;
    for (int frame = 0; frame < 60 * 50 && control.GetStateTime() < 0.0f; ++frame) {
        if (frame % 10 == 0) // a click every 200 ms
            React();
        Frames(1);
    }
    EXPECT_TRUE(Won()) << "phases left " << level.phases.size() << ", type " << PhaseType();
    EXPECT_GT(hud.lives, 0);
    EXPECT_LE(hud.lives, lives);
}

TEST_P(DemoMiniGameTest, PlayerWhoDoesNothingLoses)
{
    ASSERT_TRUE(RunUntil([&] { return control.GetStateTime() >= 0.0f; }, 60 * 50));
    EXPECT_TRUE(Lost());
    EXPECT_EQ(hud.heroHits, level.health);
}

INSTANTIATE_TEST_SUITE_P(Levels, DemoMiniGameTest, testing::Values(4, 8));

} // namespace
