// The end of a level on the level screen: the earned trophies one after
// another, then the win or loss dialog, and their commands.
#include <cstdio>
#include <memory>

#include "engine/gui/gui_control_list.h"
#include "screens/level/dialogs/loose_dlg.h"
#include "screens/level/dialogs/trophy_dlg.h"
#include "screens/level/dialogs/win_dlg.h"
#include "screens/level/hud_helpers.h"
#include "screens/level/level_driver.h"
#include "screens/level/mode_game.h"

namespace {

constexpr int kTrophyFadeMs = 120;
constexpr int kLossFadeMs = 240;

} // namespace

void ModeGame::BuildEndDialogs()
{
    // The callback holds this and reads m_driver when it runs, so the mode has to outlive the
    // dialog.
    m_winDlg = AddControl(std::make_unique<WinDlg>(
        [this](std::string_view name, Vec2 point) { m_driver->PlayScreenEffect(name, point); }));
    m_looseDlg = AddControl(std::make_unique<LooseDlg>());
    m_trophyDlg = AddControl(std::make_unique<TrophyDlg>());
}

void ModeGame::HideEndDialogs()
{
    for (GUIDialog* dialog :
         {static_cast<GUIDialog*>(m_winDlg), static_cast<GUIDialog*>(m_looseDlg),
          static_cast<GUIDialog*>(m_trophyDlg)}) {
        if (dialog)
            dialog->Hide();
    }
}

void ModeGame::FillWinDialog(int medal, const std::u16string& textA, const std::u16string& textB,
                             const std::u16string& prefix, int value)
{
    // Stored before the dialog check, because ShowNextTrophy picks the star sound from it even
    // without a win dialog.
    m_medal = medal;
    if (!m_winDlg)
        return;
    m_winDlg->SetMedal(medal);
    m_winDlg->Fill(textA, textB, prefix, value, m_driver->IsLevelLost());
}

void ModeGame::ShowWinDialog()
{
    // Raised before the trophies, each of which is then raised above it. The dialog itself is
    // shown by ShowNextTrophy once the queue is empty.
    if (m_winDlg)
        m_controls.MoveToTop(m_winDlg);
    ShowNextTrophy();
}

// Each call deals with one step, and kTrophyNext calls it again. With two trophies queued, the
// first two calls show them and the third plays the star sound and opens the win or loss dialog.
void ModeGame::ShowNextTrophy()
{
    if (!m_trophies.empty()) {
        m_driver->PlayScreenEffect("trophy_dlg", {0.0f, 0.0f});
        if (m_trophyDlg) {
            m_trophyDlg->Show(kTrophyFadeMs);
            m_controls.MoveToTop(m_trophyDlg);
            m_trophyDlg->SetAchievement(m_trophies.front());
        }
        // Removed even when there is no trophy dialog, so that the queue still runs out.
        m_trophies.pop_front();
        hud::PlaySound("trophy_got");
        return;
    }
    if (m_medal != 0) {
        // Five letters, up to ten digits and the closing zero fill exactly 16 bytes.
        char sound[16];
        std::snprintf(sound, sizeof sound, "star_%d", m_medal);
        hud::PlaySound(sound);
    }
    if (m_trophyDlg)
        m_trophyDlg->Hide();
    if (m_driver->IsLevelLost()) {
        if (m_looseDlg) {
            m_looseDlg->Show(kLossFadeMs);
            m_controls.MoveToTop(m_looseDlg);
        }
    } else if (m_winDlg) {
        m_winDlg->Show();
    }
}

int ModeGame::EndDialogEscapeCommand() const
{
    using namespace game_command;
    // Tested first, because the trophies come before the win or loss dialog and Escape should step
    // through them one by one.
    if (m_trophyDlg && m_trophyDlg->IsVisible())
        return kTrophyNext;
    if ((m_winDlg && m_winDlg->IsVisible()) || (m_looseDlg && m_looseDlg->IsVisible()))
        return kToMap;
    return 0;
}
