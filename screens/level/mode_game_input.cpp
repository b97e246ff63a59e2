/*
 * Routes input and commands for the level screen. The control lists get each event first, and what
 * they leave goes to the driver, except Escape, which closes the foremost dialog or toggles the
 * pause menu. Button ids, Escape and the pending results of dialogs all end in OnCommand, so a
 * command behaves the same wherever it came from.
 */
#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/gui/gui_dialog.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "screens/level/level_driver.h"
#include "screens/level/mode_game.h"
#include "screens/menu/settings_dlg.h"
#include "world/level/current_level.h"
#include "world/level/level.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

namespace {

// A bonusSpeed of 4 moves the meter on by 1000.
constexpr int kBoostMillisecondsPerSecond = 250;

} // namespace

void ModeGame::Click()
{
    if (g_audio)
        g_audio->PlaySound("button_click");
}

int ModeGame::OnInput(int type, int parameter, Vec2 cursor)
{
    for (GUIControlList* list : {&m_controls, &m_overlay}) {
        // The first positive id ends the event, so the overlay is not asked after a hit in the
        // main list and the driver sees nothing of it.
        if (const int id = list->Dispatch(type, parameter, cursor); id > 0) {
            OnCommand(id);
            return id;
        }
    }
    // Key presses pass even with a dialog open, since Escape has to reach OnEscape. Other events
    // stop at a solid control or an open dialog.
    if (type != kEventKeyDown &&
        (m_controls.IsOverSolidControl() || m_overlay.IsOverSolidControl() || !m_inPlay))
        return 0;
    switch (type) {
    case kEventCharacter: m_driver->OnCharacter(parameter); break;
    case kEventKeyDown:
        if (parameter == kKeyEscape)
            OnEscape();
        else
            m_driver->OnKeyDown(parameter);
        break;
    case kEventLeftDown:
        if (m_inPlay) {
            StartLevel();
            m_driver->OnButtonDown(cursor);
        }
        break;
    case kEventLeftDoubleClick:
        if (m_inPlay) {
            StartLevel();
            // The second press of a double click counts as a press of its own. It goes through the
            // lists again and may call StartLevel a second time.
            OnInput(kEventLeftDown, 0, cursor);
        }
        break;
    case kEventLeftUp: m_driver->OnButtonUp(cursor); break;
    default: break;
    }
    return 0;
}

void ModeGame::OnEscape()
{
    // Settings are closed before any dialog or menu that is open with them.
    if (m_settings && m_settings->IsVisible()) {
        OnCommand(SettingsDlg::kClose);
        return;
    }
    // Briefing first, then the end dialogs, then the level message.
    for (const int command :
         {MessageDialogEscape(true), EndDialogEscapeCommand(), MessageDialogEscape(false)}) {
        // 0 means that dialog is not open. One Escape closes one dialog at most.
        if (command == 0)
            continue;
        OnCommand(command);
        return;
    }
    if (m_inPlay) {
        Click();
        OpenPauseMenu();
    } else if (m_pauseMenu && m_pauseMenu->IsVisible()) {
        Click();
        HidePauseMenu();
    }
}

bool ModeGame::OnAppActivate(bool)
{
    if (!m_inPlay)
        return false;
    if (m_pauseMenu && !m_pauseMenu->IsVisible()) {
        // Saved only while the level is running, not in its end phase.
        if (m_driver->GetStateTime() < 0.0f)
            m_driver->SaveLevel();
        m_pauseMenu->Show(0);
        m_controls.MoveToTop(m_pauseMenu);
    }
    // Set here as well, so the pause holds at once and not from the next Update on.
    m_paused = true;
    m_level.PauseObjectSounds(true);
    return true;
}

void ModeGame::LeaveForMap()
{
    GoTo(m_screens.map);
    m_driver->SetResultShown();
}

void ModeGame::OnCommand(int commandId)
{
    using namespace game_command;
    // The bonus buttons have consecutive ids, so kBonusButtons + 2 buys bonus 2.
    if (commandId >= hud::kBonusButtons && commandId < hud::kBonusButtons + hud::kBonuses) {
        m_hud.BuyBonus(commandId - hud::kBonusButtons);
        return;
    }
    // The first handler that takes the command ends the search, and the later ones are not called.
    if (OnSettingsCommand(commandId) || OnDeveloperCommand(commandId) ||
        OnMessageCommand(commandId))
        return;
    switch (commandId) {
    case kPause:
        if (m_pauseMenu && !m_pauseMenu->IsVisible()) {
            Click();
            OpenPauseMenu();
        }
        break;
    case kBonusBoost:
        m_hud.AdvanceMeter(static_cast<float>(m_level.bonusSpeed * kBoostMillisecondsPerSecond));
        break;
    case kPlayAgain:
        HideEndDialogs();
        OnCommand(kRestart);
        break;
    case kNext:
        // Raised before leaving, so the map finds the following level as the current one. The
        // other two ways to the map reset it to 0 afterwards.
        ++g_currentLevel;
        HideEndDialogs();
        Click();
        HidePauseMenu();
        LeaveForMap();
        break;
    case kToMap:
        Click();
        HideEndDialogs();
        LeaveForMap();
        g_currentLevel = 0;
        break;
    case kContinue:
        Click();
        HidePauseMenu();
        break;
    case kRestart:
        // Taken again each frame until the menu has faded in.
        if (m_pauseMenu && m_pauseMenu->GetChangerCount() != 0)
            break;
        Click();
        HidePauseMenu();
        // The saved game has to be gone before the level starts again.
        DeleteGameFile();
        m_driver->RestartLevel();
        break;
    case kMenuToMap:
        Click();
        HidePauseMenu();
        LeaveForMap();
        if (ProfileProgress* progress = CurrentProgress()) {
            // Progress counts from 0 and the globals from 1: episode 2, level 5 is stored as 1 and
            // 4. It must be written before g_currentLevel is cleared below.
            progress->lastEpisode = g_currentEpisode - 1;
            progress->lastLevel = g_currentLevel - 1;
            progress->Save();
        }
        g_currentLevel = 0;
        break;
    case kTrophyNext: ShowNextTrophy(); break;
    default: break;
    }
}
