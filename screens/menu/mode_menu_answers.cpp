/*
 * Turns the answers of the menu's dialogs into actions, once per update. Each handler reads its
 * dialog through AnswerOf and returns at once on 0. A dialog that closes on its answer is hidden;
 * the player list, the name dialog and the settings can stay open, so their handlers set the
 * pending result back to 0, or the same answer would act again in the next update. Handlers also
 * open the dialogs of other handlers, as the restart popup leads to a question and that to a
 * warning. Profiles and progress are null-checked before use.
 */
#include "screens/menu/mode_menu.h"

#include "engine/files/player_profiles.h"
#include "engine/gui/gui_ok_dialog.h"
#include "engine/gui/gui_yes_no_dialog.h"
#include "screens/menu/menu_choice_dlgs.h"
#include "screens/menu/mode_menu_rules.h"
#include "screens/menu/player_dlg.h"
#include "screens/menu/player_name_dlg.h"
#include "screens/menu/settings_actions.h"
#include "screens/menu/settings_dlg.h"
#include "world/level/current_level.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

namespace {

// Number passed to the comic player when a new game starts.
constexpr int kFirstComic = 1;

// The answer of an open dialog; 0 for none or a closed dialog.
int AnswerOf(const GUIDialog* dialog)
{
    return dialog && dialog->IsVisible() ? dialog->GetPendingResult() : 0;
}

} // namespace

// The delete question is handled before the player list that opens it, so a question opened in
// this pass is read in the next update at the earliest.
void ModeMenu::Update()
{
    Mode::Update();
    HandleQuitQuestion();
    HandleRateDialog();
    HandleDifficulty();
    HandleNameTaken();
    HandleCreatePlayer();
    HandleDeleteQuestion();
    HandlePlayerList();
    HandleNameDialog();
    HandleContinueQuestion();
    HandlePopup();
    HandleRestartQuestion();
    HandleRestartWarning();
    HandleSettings();
}

void ModeMenu::HandleQuitQuestion()
{
    const int answer = AnswerOf(m_quitQuestion);
    if (answer == 0)
        return;
    m_quitQuestion->Hide();
    // Both answers close the question, but only yes leaves the menu, with no mode to follow it.
    if (answer == GUIYesNoDialog::kYes) {
        Click();
        GoTo(nullptr);
    } else if (answer == GUIYesNoDialog::kNo) {
        Click();
    }
}

void ModeMenu::HandleRateDialog()
{
    if (AnswerOf(m_rate) == 0)
        return;
    m_rate->Hide();
    Click();
}

// Any answer other than kRelaxed starts the game at the normal difficulty.
void ModeMenu::HandleDifficulty()
{
    const int answer = AnswerOf(m_difficulty);
    if (answer == 0)
        return;
    m_difficulty->Hide();
    Click();
    if (ProfileProgress* progress = CurrentProgress())
        StartNewGame(*progress, answer == DiffSelDlg::kRelaxed);
    // Saved after StartNewGame, so that the new difficulty and start flags are part of what is
    // saved.
    if (g_playerProfiles)
        g_playerProfiles->SaveCurrent();
    // Episode and level count from 1; a new game starts at 1.1 whatever was current before.
    g_currentEpisode = 1;
    g_currentLevel = 1;
    if (m_screens.playComic)
        m_screens.playComic(kFirstComic, m_screens.level);
    // Without the comic screen the level comes at once.
    LeaveFor(m_screens.comics ? m_screens.comics : m_screens.level);
}

void ModeMenu::HandleNameTaken()
{
    if (AnswerOf(m_nameTaken) == 0)
        return;
    m_nameTaken->Hide();
    Click();
}

void ModeMenu::HandleCreatePlayer()
{
    if (AnswerOf(m_createPlayer) == 0)
        return;
    m_createPlayer->Hide();
    Click();
    // The name dialog was opened before this box and lies under it, so it is brought forward for
    // the player to type in.
    if (m_nameDialog)
        m_controls.MoveToTop(m_nameDialog);
}

// The selected list index doubles as the profile index, because PlayerDlg::Fill adds the names in
// profile order.
void ModeMenu::HandleDeleteQuestion()
{
    const int answer = AnswerOf(m_deleteQuestion);
    if (answer == 0)
        return;
    m_deleteQuestion->Hide();
    Click();
    // The list may have been refilled without a selection: nothing to delete.
    const int selected = m_playerList ? m_playerList->GetSelected() : -1;
    if (answer != GUIYesNoDialog::kYes || !g_playerProfiles || selected < 0)
        return;
    g_playerProfiles->DeleteProfile(selected);
    // The list is refilled because its entries and the states of its buttons date from before the
    // deletion.
    m_playerList->Fill(*g_playerProfiles);
    RefreshWelcome();
    // With no profile left the player must make one: the name dialog opens first, then the box
    // telling so is put over it.
    if (g_playerProfiles->CountProfiles() == 0) {
        OpenNameDialog();
        ShowCreatePlayerBox();
    }
}

void ModeMenu::HandlePlayerList()
{
    const int answer = AnswerOf(m_playerList);
    if (answer == 0)
        return;
    Click();
    switch (answer) {
    case PlayerDlg::kSelect:
        m_playerList->Hide();
        // An entry may be missing even on select; the current profile then stays as it is.
        if (g_playerProfiles && m_playerList->GetSelected() >= 0)
            g_playerProfiles->SelectProfile(m_playerList->GetSelected());
        RefreshWelcome();
        break;
    case PlayerDlg::kCancel: m_playerList->Hide(); break;
    case PlayerDlg::kNewPlayer: OpenNameDialog(); break;
    case PlayerDlg::kDeletePlayer: ShowDialog(DeleteQuestion()); break;
    default: break;
    }
    // New player and delete leave the list open behind the next dialog, so the answer has to be
    // cleared here.
    m_playerList->SetPendingResult(0);
}

void ModeMenu::HandleNameDialog()
{
    const int answer = AnswerOf(m_nameDialog);
    if (answer == 0)
        return;
    Click();
    // Cleared before the profile check, since several paths below keep the dialog open.
    m_nameDialog->SetPendingResult(0);
    if (!g_playerProfiles)
        return;
    // Enter in the input line answers with the line's own id and counts as confirm.
    if (answer == PlayerNameDlg::kConfirm || answer == PlayerNameDlg::kInput) {
        std::u16string name = m_nameDialog->GetName();
        // The check trims the name in place, so " Ann " is compared and added as "Ann".
        switch (CheckPlayerName(name, *g_playerProfiles)) {
        case PlayerNameCheck::Empty: break;
        case PlayerNameCheck::Taken: ShowDialog(NameTakenBox()); break;
        case PlayerNameCheck::Free:
            // Refused when the slot's old files cannot be set aside (the
            // player has been told): the name stays in the dialog.
            if (!g_playerProfiles->AddProfile(name))
                break;
            m_nameDialog->Hide();
            if (m_playerList)
                m_playerList->Hide();
            RefreshWelcome();
            break;
        }
    } else if (answer == PlayerNameDlg::kDecline || answer == PlayerNameDlg::kCancel) {
        // The dialog can be left without a name only when some profile exists; otherwise the
        // player is told again to create one.
        if (g_playerProfiles->CountProfiles() > 0)
            m_nameDialog->Hide();
        else
            ShowCreatePlayerBox();
    }
}

// Yes resumes the saved level, no deletes the saved game and goes to the map, and cancel stays in
// the menu with the save kept.
void ModeMenu::HandleContinueQuestion()
{
    const int answer = AnswerOf(m_continueQuestion);
    if (answer == 0)
        return;
    m_continueQuestion->Hide();
    if (answer == GUIYesNoDialog::kYes) {
        if (m_screens.continueSavedLevel)
            m_screens.continueSavedLevel();
        Click();
        LeaveFor(m_screens.level);
    } else if (answer == GUIYesNoDialog::kNo) {
        DeleteGameFile();
        Click();
        LeaveFor(m_screens.map);
    } else if (answer == GUIYesNoDialog::kCancel) {
        Click();
    }
}

void ModeMenu::HandlePopup()
{
    const int answer = AnswerOf(m_popup);
    if (answer == 0)
        return;
    m_popup->Hide();
    Click();
    if (answer == MenuPopupDlg::kSettings) {
        ShowDialog(Settings());
        // Filled after Settings() has supplied the dialog, as RefreshSettings does nothing while
        // m_settings is null.
        RefreshSettings();
    } else if (answer == MenuPopupDlg::kCredits) {
        LeaveFor(m_screens.credits);
    } else if (answer == MenuPopupDlg::kRestart) {
        ShowDialog(RestartQuestion());
    }
}

void ModeMenu::HandleRestartQuestion()
{
    const int answer = AnswerOf(m_restartQuestion);
    if (answer == 0)
        return;
    m_restartQuestion->Hide();
    Click();
    // Progress is not touched yet: a second yes, in the warning, is needed.
    if (answer == GUIYesNoDialog::kYes)
        ShowDialog(RestartWarning());
}

void ModeMenu::HandleRestartWarning()
{
    const int answer = AnswerOf(m_restartWarning);
    if (answer == 0)
        return;
    m_restartWarning->Hide();
    Click();
    if (answer == GUIYesNoDialog::kYes)
        if (ProfileProgress* progress = CurrentProgress())
            progress->Reset();
}

void ModeMenu::HandleSettings()
{
    const int answer = AnswerOf(m_settings);
    if (answer == 0)
        return;
    // Cleared before the command runs, because the dialog stays open for further changes.
    m_settings->SetPendingResult(0);
    OnCommand(answer);
}

void ModeMenu::RefreshSettings()
{
    // The leading :: picks the free function; without it the member of the same name would be
    // found.
    if (m_settings)
        ::RefreshSettings(*m_settings);
}

void ModeMenu::OnSettingsCommand(int commandId)
{
    if (m_settings)
        ApplySettingsCommand(commandId, *m_settings, *m_display);
}

// Storing happens even without a dialog, so volumes and toggles changed earlier are still saved.
void ModeMenu::CloseSettings()
{
    if (m_settings)
        m_settings->Hide();
    StoreSettings();
}
