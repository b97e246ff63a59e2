/*
 * Links the settings dialog to the audio, the profile's settings and the display. RefreshSettings
 * fills the controls, ApplySettingsCommand carries out one answer, and StoreSettings writes the
 * result back and saves. Volumes live in the audio until they are stored, while the flag toggles
 * change the profile's data at once. Without profiles all three do nothing.
 */
#include "screens/menu/settings_actions.h"

#include "engine/audio/audio.h"
#include "engine/files/player_profiles.h"
#include "engine/gui/gui_slider.h"
#include "screens/menu/mode_menu_display.h"
#include "screens/menu/mode_menu_rules.h"
#include "screens/menu/settings_dlg.h"
#include "world/tables/profile_progress.h"

void RefreshSettings(SettingsDlg& dialog)
{
    if (!g_playerProfiles)
        return;
    const ::Settings& settings = g_playerProfiles->GetSettings();
    const ProfileProgress* progress = CurrentProgress();
    // The audio works in 0-1 and the settings in whole percent, so a stored 70 becomes 0.7 here.
    // The live volume wins, as it may not be stored yet.
    const float effects = g_audio ? g_audio->GetEffectsVolume() : settings.effectsVolume * 0.01f;
    const float music = g_audio ? g_audio->GetMusicVolume() : settings.musicVolume * 0.01f;
    dialog.Refresh(effects, music, settings.flags,
                   progress && (progress->flags & kProgressTipsOff));
}

void ApplySettingsCommand(int commandId, const SettingsDlg& dialog, MenuDisplay& display)
{
    if (!g_playerProfiles)
        return;
    // A reference, so the toggles below change the profile's own settings.
    int32_t& flags = g_playerProfiles->GetSettings().flags;
    switch (commandId) {
    case SettingsDlg::kEffectsVolume:
        if (g_audio && dialog.GetEffectsSlider())
            g_audio->SetEffectsVolume(dialog.GetEffectsSlider()->GetValue() / 100.0f);
        break;
    case SettingsDlg::kMusicVolume:
        if (g_audio && dialog.GetMusicSlider())
            g_audio->SetMusicVolume(dialog.GetMusicSlider()->GetValue() / 100.0f);
        break;
    case SettingsDlg::kOwnCursor:
        flags ^= kSettingsOwnCursor;
        // The bit has just been flipped, so the display follows the new state; own cursor on means
        // system cursor off.
        display.UseSystemCursor((flags & kSettingsOwnCursor) == 0);
        break;
    case SettingsDlg::kFullScreen:
        flags ^= kSettingsFullScreen;
        display.SetFullScreen((flags & kSettingsFullScreen) != 0);
        break;
    case SettingsDlg::kTipsOff:
        if (ProfileProgress* progress = CurrentProgress())
            progress->flags ^= kProgressTipsOff;
        break;
    default: break;
    }
}

// The progress is saved too, so that the tips toggle is kept.
void StoreSettings()
{
    if (!g_playerProfiles)
        return;
    ::Settings& settings = g_playerProfiles->GetSettings();
    // Without audio there is no live volume to read, and the stored percents stay.
    if (g_audio) {
        settings.effectsVolume = VolumePercent(g_audio->GetEffectsVolume());
        settings.musicVolume = VolumePercent(g_audio->GetMusicVolume());
    }
    g_playerProfiles->SaveCurrent();
}
