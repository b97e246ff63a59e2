/*
 * Drives the settings dialog the way a player would, by commands, clicks and keys sent through the
 * menu, and checks what it changes in the audio volumes, the settings flags and the progress
 * flags. The dialog is opened over values already held by those globals, so its controls can be
 * compared with them. Closing it is then checked against freshly loaded settings, which shows what
 * was stored and not merely what is held in memory.
 */
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/files/player_profiles.h"
#include "engine/files/settings.h"
#include "engine/gui/gui_check_box.h"
#include "engine/gui/gui_slider.h"
#include "engine/platform/key_table.h"
#include "screens/menu/menu_choice_dlgs.h"
#include "screens/menu/menu_dlg_child.h"
#include "screens/menu/settings_dlg.h"
#include "tests/screens/menu/menu_fixture.h"
#include "world/tables/profile_progress.h"

namespace {

class SettingsTest : public MenuTest
{
protected:
    SettingsDlg* OpenSettings()
    {
        // The settings choice belongs to the popup that this command brings up, so the command has
        // to come before the answer.
        Command(kMenuMore);
        Answer(menu.GetPopup(), MenuPopupDlg::kSettings);
        return menu.GetSettings();
    }

    bool Checked(int id)
    {
        // The id must be that of a check box in the dialog, since the result is dereferenced
        // straight away.
        return FindDialogChild<GUICheckBox>(*menu.GetSettings(), id)->IsChecked();
    }
};

TEST_F(SettingsTest, RefreshMirrorsTheVolumesSettingsAndProgress)
{
    g_audio->SetEffectsVolume(0.4f);
    g_audio->SetMusicVolume(0.7f);
    // The flags are assigned, not or-ed in, so full screen is known to be off and its box must
    // come up unchecked.
    g_playerProfiles->GetSettings().flags = kSettingsOwnCursor;
    Progress().flags = kProgressTipsOff;
    SettingsDlg* dialog = OpenSettings();
    ASSERT_TRUE(dialog->IsVisible());
    EXPECT_FLOAT_EQ(dialog->GetEffectsSlider()->GetValue(), 40.0f);
    EXPECT_FLOAT_EQ(dialog->GetMusicSlider()->GetValue(), 70.0f);
    EXPECT_TRUE(Checked(SettingsDlg::kOwnCursor));
    EXPECT_FALSE(Checked(SettingsDlg::kFullScreen));
    EXPECT_TRUE(Checked(SettingsDlg::kTipsOff));
}

// Slider 53 is a volume of 0.53, which truncated back to a percent is 52.
TEST_F(SettingsTest, ChoicesSurviveARestart)
{
    g_playerProfiles->GetSettings().flags = kSettingsOwnCursor;
    SettingsDlg* dialog = OpenSettings();
    const Rect track = dialog->GetEffectsSlider()->GetRect();
    // The thumb's centre runs from half a track height inside either end.
    const float height = track.y2 - track.y1;
    const float width = track.x2 - track.x1;
    // The thumb's centre travels width minus height. On a track 220 wide and 20 high, 53 percent
    // lies at x1 + 10 + 200 * 0.53, or x1 + 116.
    ClickAt({track.x1 + height / 2.0f + (width - height) * 0.53f, (track.y1 + track.y2) / 2.0f});
    EXPECT_NEAR(g_audio->GetEffectsVolume(), 0.53f, 1e-4f);
    dialog->GetMusicSlider()->SetValue(29.0f);
    Answer(dialog, SettingsDlg::kMusicVolume);
    EXPECT_FLOAT_EQ(g_audio->GetMusicVolume(), 0.29f);

    // Own cursor starts on and full screen off, so these clicks flip both; the display log keeps
    // the click order and full screen is the one settings flag left.
    Click(dialog->GetChildren().FindById(SettingsDlg::kOwnCursor));
    Click(dialog->GetChildren().FindById(SettingsDlg::kFullScreen));
    Click(dialog->GetChildren().FindById(SettingsDlg::kTipsOff));
    EXPECT_EQ(display.log, (std::vector<std::string>{"system cursor", "full screen"}));
    EXPECT_EQ(g_playerProfiles->GetSettings().flags, kSettingsFullScreen);
    // The tips choice is kept with the player's progress, which is why the settings flags above
    // can be compared exactly.
    EXPECT_TRUE(Progress().flags & kProgressTipsOff);
    EXPECT_TRUE(Checked(SettingsDlg::kTipsOff));

    Key(kKeyEscape);
    EXPECT_FALSE(dialog->IsVisible());
    // Quitting from the menu saves nothing more: the files hold it all.
    Settings saved;
    saved.Load();
    EXPECT_EQ(saved.effectsVolume, 53);
    EXPECT_EQ(saved.musicVolume, 29);
    EXPECT_EQ(saved.flags, kSettingsFullScreen);
    EXPECT_TRUE(SavedProgress().flags & kProgressTipsOff);

    Restart();
    EXPECT_EQ(g_playerProfiles->GetSettings().effectsVolume, 53);
    EXPECT_TRUE(Progress().flags & kProgressTipsOff);
}

TEST_F(SettingsTest, CloseButtonClosesAndStores)
{
    SettingsDlg* dialog = OpenSettings();
    // The volume changes after the dialog has opened, so a stored 5 shows that closing takes the
    // volume as it is then, not as it was at opening.
    g_audio->SetEffectsVolume(0.05f);
    Click(dialog->GetChildren().FindById(SettingsDlg::kClose));
    EXPECT_FALSE(dialog->IsVisible());
    Settings saved;
    saved.Load();
    EXPECT_EQ(saved.effectsVolume, 5);
}

} // namespace
