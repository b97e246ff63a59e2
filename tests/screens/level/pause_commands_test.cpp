/*
 * Follows commands from where they enter the level screen to where they take effect. Keys and
 * characters go through the application to the driver's log, pause menu commands go to the driver
 * or open the settings, and the settings dialog passes its values on to the audio, the player's
 * progress and the stored profile settings. Dialog results are set as pending and are taken up by
 * the next frame, so a Run has to stand between setting one and checking it.
 */
#include "engine/audio/audio.h"
#include "engine/files/player_profiles.h"
#include "engine/gui/gui_dialog.h"
#include "engine/gui/gui_slider.h"
#include "engine/gui/gui_text.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "screens/menu/settings_dlg.h"
#include "tests/screens/level/level_fixture.h"
#include "world/tables/profile_progress.h"

namespace {

constexpr int kKeyA = 44;

TEST_F(LevelScreenTest, KeysAndTypedCharactersReachTheController)
{
    BeginPlay();
    Key(kKeyA);
    // Characters are logged by their decimal code, so 'w' appears as 119.
    app->OnInput(kEventCharacter, u'w');
    EXPECT_EQ(driver.Count("key 44"), 1);
    EXPECT_EQ(driver.Count("char 119"), 1);
    // Escape is the screen's own: it opens the pause menu.
    Key(kKeyEscape);
    EXPECT_EQ(driver.Count("key 19"), 0);
    EXPECT_TRUE(game.GetPauseMenu()->IsVisible());
}

TEST_F(LevelScreenTest, PauseMenuEndCommandsStartPlayAndEndTheLevelWithTheirMedal)
{
    struct Case
    {
        int command;
        const char* logged;
    };
    // The first three commands end the level with medal 1, 2 or 3. The last one only adds
    // resources, so it closes the menu but leaves the start prompt up. Each logs a text of its
    // own, so a count of one holds without clearing the log between cases.
    const Case cases[] = {
        {1050, "force 1"}, {1051, "force 2"}, {1052, "force 3"}, {1053, "resources 20"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        game.Enter();
        Settle();
        ASSERT_TRUE(game.GetStartText()->IsVisible());
        game.OpenPauseMenu();
        Settle();
        // The command is given directly, so the case doesn't depend on the menu having a button
        // for it.
        game.OnCommand(c.command);
        Run(1);
        EXPECT_EQ(driver.Count(c.logged), 1);
        EXPECT_FALSE(game.GetPauseMenu()->IsVisible());
        // Only the end commands leave the start prompt.
        EXPECT_EQ(game.GetStartText()->IsVisible(), c.command == 1053);
    }
}

TEST_F(LevelScreenTest, SettingsOpenFromThePauseMenuSetTheVolumeAndAreSavedOnClose)
{
    BeginPlay();
    game.OpenPauseMenu();
    Settle();
    Click(PauseButton(1002));
    Settle();
    SettingsDlg* settings = game.GetSettingsDialog();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsVisible());
    EXPECT_FALSE(game.GetPauseMenu()->IsVisible());
    ASSERT_NE(settings->GetEffectsSlider(), nullptr);
    // The slider works in percent and the audio in fractions, so 40 on the slider becomes 0.4
    // below.
    EXPECT_FLOAT_EQ(settings->GetEffectsSlider()->GetValue(), g_audio->GetEffectsVolume() * 100.0f);

    settings->GetEffectsSlider()->SetValue(40.0f);
    // Moving the slider by code isn't enough: the dialog's result tells the screen which setting
    // to apply.
    settings->SetPendingResult(SettingsDlg::kEffectsVolume);
    Run(1);
    EXPECT_FLOAT_EQ(g_audio->GetEffectsVolume(), 0.4f);
    EXPECT_EQ(settings->GetPendingResult(), 0);
    settings->SetPendingResult(SettingsDlg::kTipsOff);
    Run(1);
    EXPECT_NE(CurrentProgress()->flags & kProgressTipsOff, 0);

    // Escape closes it as its close button does: the volumes are kept.
    Key(kKeyEscape);
    EXPECT_FALSE(settings->IsVisible());
    // The profile stores the volume as a whole percentage.
    EXPECT_EQ(g_playerProfiles->GetSettings().effectsVolume, 40);
}

} // namespace
