/*
 * Plays the first level in the real application and checks the level's own data rather than its
 * pictures. The tests cover the loaded objects and workers, a full trip of a worker to the food
 * bush and back, and the save made by the pause menu. The fixture enters the level, and waiting is
 * done by running frames until a condition on the global level holds.
 */
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/gui/gui_dialog.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "game/first_screen.h"
#include "screens/comics/mode_comics.h"
#include "screens/level/mode_game.h"
#include "screens/menu/menu_choice_dlgs.h"
#include "screens/menu/mode_menu.h"
#include "tests/game/real_app_fixture.h"
#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/tables/profile_progress_files.h"

namespace {

using LevelPlayTest = RealAppTest;

TEST_F(LevelPlayTest, TheFirstLevelLoadsItsMapAndWorkersAndKeepsRunning)
{
    ASSERT_NO_FATAL_FAILURE(EnterFirstLevel());
    EXPECT_EQ(g_currentEpisode, 1);
    EXPECT_EQ(g_currentLevel, 1);
    ASSERT_GE(g_level.objects.Size(), 9u);
    const LevelObject* home = g_level.FindObjectByClass(ObjectClass::Waypoint, 1);
    ASSERT_NE(home, nullptr);
    EXPECT_NE(g_level.FindObjectByClass(ObjectClass::Respawning, 101), nullptr);
    EXPECT_NE(g_level.FindObjectByClass(ObjectClass::Building, 201), nullptr);
    // The hut's one worker and the level's free one.
    EXPECT_EQ(g_level.workerCount, 2);
    ASSERT_FALSE(g_level.workers.Empty());
    EXPECT_EQ(g_level.workers[0].objectClass, ObjectClass::Worker);

    // Frames keep drawing the running level; it stays on screen.
    for (int frame = 0; frame < 40; ++frame)
        ASSERT_TRUE(Frame(50));
    EXPECT_EQ(g_application->GetCurrentMode(), &g_modeGame);
    EXPECT_FALSE(g_level.objects.Empty());
}

TEST_F(LevelPlayTest, AClickOnTheFoodBushSendsAWorkerWhoBringsTheFoodHome)
{
    ASSERT_NO_FATAL_FAILURE(EnterFirstLevel());
    ASSERT_NO_FATAL_FAILURE(ClickFoodBush());
    // The worker is hidden until it sets out, and hidden again once it has delivered.
    ASSERT_TRUE(RunUntil([] { return !g_level.workers[0].IsHidden(); }));
    EXPECT_FALSE(g_level.workers[0].job->path.empty());
    // It walks out from home towards the bush.
    const Vec2 start = g_level.workers[0].box.centre;
    // The bush lies to the left, so x must fall by more than 100 from where the worker appeared.
    EXPECT_TRUE(RunUntil([start] { return g_level.workers[0].box.centre.x < start.x - 100.0f; }));
    // It gathers, comes home and delivers the food.
    EXPECT_TRUE(RunUntil([] { return g_level.resources[0] > 0; }));
    // Stock and collected total agree only if all the food was gathered and none was there at the
    // start.
    EXPECT_EQ(g_level.resources[0], g_level.collected[0]);
    EXPECT_TRUE(g_level.workers[0].IsHidden());
}

TEST_F(LevelPlayTest, ThePauseMenuSavesTheRunningLevelAsTheProfilesGame)
{
    ASSERT_NO_FATAL_FAILURE(EnterFirstLevel());
    // Any earlier game file is removed, so the one read below can only come from opening the pause
    // menu.
    DeleteGameFile();
    ASSERT_FALSE(HasGameFile());
    g_modeGame.OpenPauseMenu();
    const std::optional<std::string> text = ReadGameFile();
    ASSERT_TRUE(text.has_value());
    // The text is read into a separate level, which leaves the running one untouched for comparing
    // the counts.
    Level reread;
    ASSERT_TRUE(reread.ReadXml(text->data(), text->size(), "saved level"));
    EXPECT_EQ(reread.objects.Size(), g_level.objects.Size());
    EXPECT_EQ(reread.workers.Size(), g_level.workers.Size());
}

} // namespace
