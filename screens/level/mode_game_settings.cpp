/*
 * Opens the level screen's settings dialog and carries out its commands and the developer ones.
 * Both command handlers return true for an id they own, even if there was nothing to change, and
 * false for the rest.
 */
#include "screens/level/level_driver.h"
#include "screens/level/mode_game.h"
#include "screens/menu/settings_actions.h"
#include "screens/menu/settings_dlg.h"

namespace {

constexpr int kDialogFade = 120;
constexpr int kAddedResources = 20;

} // namespace

void ModeGame::OpenSettings()
{
    if (!m_settings)
        return;
    m_settings->Show(kDialogFade);
    RefreshSettings(*m_settings);
    m_controls.MoveToTop(m_settings);
}

bool ModeGame::OnSettingsCommand(int commandId)
{
    switch (commandId) {
    case game_command::kSettings:
        Click();
        HidePauseMenu();
        OpenSettings();
        return true;
    case SettingsDlg::kEffectsVolume:
    case SettingsDlg::kMusicVolume:
    case SettingsDlg::kOwnCursor:
    case SettingsDlg::kFullScreen:
    case SettingsDlg::kTipsOff:
        // Without a dialog the command changes nothing but still counts as handled.
        if (m_settings)
            ApplySettingsCommand(commandId, *m_settings, *m_display);
        return true;
    case SettingsDlg::kClose:
        Click();
        if (m_settings)
            m_settings->Hide();
        // Settings are stored on closing, whether or not the dialog exists.
        StoreSettings();
        return true;
    default: return false;
    }
}

bool ModeGame::OnDeveloperCommand(int commandId)
{
    using namespace game_command;
    if (commandId >= kForceEndFirst && commandId <= kForceEndLast) {
        Click();
        HidePauseMenu();
        StartLevel();
        // The range of ids becomes a number from 1: kForceEndFirst passes 1, the id after it 2.
        m_driver->ForceLevelEnd(commandId - kForceEndFirst + 1);
        return true;
    }
    if (commandId == kAddResources) {
        Click();
        HidePauseMenu();
        m_driver->AddResources(kAddedResources);
        return true;
    }
    return false;
}
