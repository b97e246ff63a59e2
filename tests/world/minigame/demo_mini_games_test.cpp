// The demo episode's mini-game levels, read from the content sources and
// played with the economy: a player who clicks each target as it comes
// wins, one who does nothing loses.
#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "tests/world/minigame/phase_fixture.h"
#include "world/income/economy.h"
#include "world/minigame/mini_game_roles.h"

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
        const int type = PhaseType();
        if (type == minigame::kCreatures || type == minigame::kEagles) {
            for (const ObjectList* list : {&level.workers, &level.objects})
                for (size_t i = 0; i < list->Size(); ++i) {
                    LevelObject& walker = (*list)[i];
                    if (walker.Is(ObjectClass::Worker) && walker.subclass == 12 &&
                        !walker.Has(kFlagDone) &&
                        (type == minigame::kCreatures || walker.Has(kFlagAtWork))) {
                        Click(walker);
                        return;
                    }
                }
            return;
        }
        const int number = control.GetPhaseTarget();
        const bool heroIdle = !Hero().Has(kFlagBusy);
        for (size_t i = 0; i < level.objects.Size(); ++i) {
            LevelObject& waypoint = level.objects[i];
            const LevelObject* target = waypoint.linkedObject;
            if (!waypoint.Is(ObjectClass::Waypoint) || !target)
                continue;
            const bool wanted =
                (type == minigame::kAttackers && waypoint.subclass == 13 && !target->IsHidden() &&
                 !waypoint.Has(kFlagDone)) ||
                (type == minigame::kPopUps && waypoint.subclass == 0 && !target->IsHidden() &&
                 target->fadeDirection >= 0 && !waypoint.Has(kFlagDone)) ||
                (type == minigame::kHeroWalks && heroIdle && waypoint.subclass == 0 &&
                 target->Is(ObjectClass::Respawning) && !target->Has(kFlagDone)) ||
                (type == minigame::kHeroFetches && heroIdle && number > 0 &&
                 target->Is(ObjectClass::Respawning) && target->respawn[0] == number) ||
                (type == minigame::kNumberedTargets && number > 0 && target->Has(kFlagPulsing));
            if (wanted) {
                Click(waypoint);
                return;
            }
        }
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
