// Continuing the saved level from the title menu in the real game: a whole
// one comes back as the level it was; a torn one never loads as a level.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/gui/gui_yes_no_dialog.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "screens/level/mode_game.h"
#include "screens/map/mode_stage.h"
#include "screens/menu/menu_choice_dlgs.h"
#include "screens/menu/mode_menu.h"
#include "tests/game/real_app_fixture.h"
#include "tests/game/save_steps.h"
#include "tests/support/save_faults.h"
#include "world/level/level.h"
#include "world/tables/profile_progress_files.h"

namespace {

bool Current(const Mode* screen)
{
    return g_application->GetCurrentMode() == screen && g_application->GetFadeKind() == kFadeNone;
}

class SavedLevelResumeTest : public RealAppTest
{
protected:
    // From the running level by the pause menu and the map to the title
    // menu.
    void LeaveForTheTitleMenu()
    {
        g_modeGame.OnCommand(game_command::kMenuToMap);
        ASSERT_TRUE(RunUntil([] { return Current(&g_modeStage); }));
        g_application->OnInput(kEventKeyDown, kKeyEscape);
        g_application->OnInput(kEventKeyUp, kKeyEscape);
        ASSERT_TRUE(RunUntil([] { return Current(&g_modeMenu); }));
    }

    // The title menu's play, answered "continue the saved level".
    void Continue()
    {
        g_modeMenu.OnCommand(kMenuPlay);
        GUIYesNoDialog* question = g_modeMenu.GetContinueQuestion();
        ASSERT_TRUE(question && question->IsVisible()) << "no saved level to continue";
        question->SetPendingResult(GUIYesNoDialog::kYes);
    }
};

TEST_F(SavedLevelResumeTest, AWholeSavedLevelComesBackAndATornOneGoesToTheMap)
{
    ASSERT_NO_FATAL_FAILURE(EnterFirstLevel());
    ASSERT_NO_FATAL_FAILURE(ClickFoodBush());
    for (int frame = 0; frame < 20; ++frame)
        ASSERT_TRUE(Frame(50));
    g_modeGame.OpenPauseMenu();
    const std::optional<std::string> saved = ReadGameFile();
    ASSERT_TRUE(saved.has_value());
    const int gameTime = g_level.gameTime;
    ASSERT_GT(gameTime, 0);
    ASSERT_NO_FATAL_FAILURE(LeaveForTheTitleMenu());

    // Whole: the level as it was saved.
    ASSERT_TRUE(WriteGameFile(*saved));
    ASSERT_NO_FATAL_FAILURE(Continue());
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeGame); }));
    EXPECT_EQ(g_level.gameTime, gameTime);
    EXPECT_FALSE(g_level.objects.Empty());
    ASSERT_NO_FATAL_FAILURE(LeaveForTheTitleMenu());

    // Torn (its first half): no level; the map, and the file set aside.
    ASSERT_TRUE(WriteGameFile(*saved));
    DamageSave("1\\Game", SaveDamage::kTruncated);
    ASSERT_NO_FATAL_FAILURE(Continue());
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeStage); }));
    EXPECT_FALSE(HasGameFile());
    EXPECT_EQ(FilesEndingWith(".bad").size(), 1u);
}

} // namespace
