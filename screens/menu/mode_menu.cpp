/*
 * Runs the title menu: loads its layout, shows the player's name, turns button commands into
 * dialogs or other screens and answers Escape. A command from OnInput goes through OnCommand,
 * which mostly shows a dialog; the dialog pointers start null, and each accessor builds its dialog
 * through Made at first use. Leaving takes two steps: a next screen is chosen, and OnFadeDone
 * switches to it once the fade out has ended, or quits the program when there is none.
 */
#include "screens/menu/mode_menu.h"

#include <memory>

#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/files/player_profiles.h"
#include "engine/fonts/font_manager.h"
#include "engine/gui/gui_ok_dialog.h"
#include "engine/gui/gui_yes_no_dialog.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "engine/render/background_texture_load.h"
#include "engine/render/texture_manager.h"
#include "engine/text/format.h"
#include "screens/menu/menu_choice_dlgs.h"
#include "screens/menu/player_dlg.h"
#include "screens/menu/player_name_dlg.h"
#include "screens/menu/settings_dlg.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

ModeMenu g_modeMenu;

namespace {

constexpr float kDefaultNameFrameMargin = 32.0f;

std::u16string MenuText(const char* key)
{
    return g_stringTable ? g_stringTable->GetByAsciiKey(key) : std::u16string();
}

// The dialog, made and put on the screen's list on first use.
template <typename Dialog, typename Make>
Dialog* Made(Mode& screen, Dialog*& dialog, Make make)
{
    // The pointer is the caller's own member, taken by reference, so the dialog made here is found
    // again next time. make runs only when it is null, so a question or box is created with the
    // text of that moment.
    if (!dialog)
        dialog = screen.AddControl(make());
    return dialog;
}

template <typename Dialog>
Dialog* Made(Mode& screen, Dialog*& dialog)
{
    return Made(screen, dialog, [] { return std::make_unique<Dialog>(); });
}

GUIYesNoDialog* MadeQuestion(Mode& screen, GUIYesNoDialog*& dialog, const char* key)
{
    return Made(screen, dialog, [key] { return GUIYesNoDialog::Create(MenuText(key)); });
}

GUIOkDialog* MadeOkBox(Mode& screen, GUIOkDialog*& dialog, const char* key)
{
    return Made(screen, dialog, [key] { return GUIOkDialog::Create(MenuText(key)); });
}

} // namespace

GUIYesNoDialog* ModeMenu::QuitQuestion()
{
    return MadeQuestion(*this, m_quitQuestion, "really_exit");
}

GUIYesNoDialog* ModeMenu::ContinueQuestion()
{
    return MadeQuestion(*this, m_continueQuestion, "continue_saved_game");
}

GUIYesNoDialog* ModeMenu::RestartQuestion()
{
    return MadeQuestion(*this, m_restartQuestion, "restart_confirm");
}

GUIYesNoDialog* ModeMenu::RestartWarning()
{
    return MadeQuestion(*this, m_restartWarning, "replay_warning");
}

GUIYesNoDialog* ModeMenu::DeleteQuestion()
{
    return MadeQuestion(*this, m_deleteQuestion, "are_you_sure");
}

GUIOkDialog* ModeMenu::NameTakenBox()
{
    return MadeOkBox(*this, m_nameTaken, "player_exists");
}

GUIOkDialog* ModeMenu::CreatePlayerBox()
{
    return MadeOkBox(*this, m_createPlayer, "player_create");
}

SettingsDlg* ModeMenu::Settings()
{
    return Made(*this, m_settings);
}

MenuPopupDlg* ModeMenu::Popup()
{
    return Made(*this, m_popup);
}

PlayerDlg* ModeMenu::PlayerList()
{
    return Made(*this, m_playerList);
}

PlayerNameDlg* ModeMenu::NameDialog()
{
    return Made(*this, m_nameDialog);
}

RateDlg* ModeMenu::RateDialog()
{
    return Made(*this, m_rate);
}

DiffSelDlg* ModeMenu::DifficultyDialog()
{
    return Made(*this, m_difficulty);
}

bool ModeMenu::Load()
{
    if (!Mode::Load())
        return true;
    // The menu's own texts; entries of the shared table loaded earlier win.
    if (g_stringTable)
        g_stringTable->Load("menu_strings");
    m_controls.LoadLayout("menu", false);
    // The quit question has no third button.
    QuitQuestion()->SetChild3Visible(false);
    return true;
}

void ModeMenu::Enter()
{
    Mode::Enter();
    if (g_audio)
        g_audio->PlayMusic("main_menu");
    RefreshWelcome();
}

void ModeMenu::Leave()
{
    if (g_textureManager)
        g_textureManager->UnloadFlagged();
}

void ModeMenu::Prepare()
{
    StartBackgroundTextureLoad("main_menu");
}

void ModeMenu::Release()
{
    Mode::Release();
    // The pointers lead to dialogs on the screen's list; back at null, they make the next accessor
    // call build a new dialog rather than return one from before the release.
    m_quitQuestion = m_continueQuestion = m_restartQuestion = m_restartWarning = nullptr;
    m_deleteQuestion = nullptr;
    m_nameTaken = m_createPlayer = nullptr;
    m_settings = nullptr;
    m_popup = nullptr;
    m_playerList = nullptr;
    m_nameDialog = nullptr;
    m_rate = nullptr;
    m_difficulty = nullptr;
}

void ModeMenu::OnFadeDone(int kind)
{
    if (kind != kFadeOut)
        return;
    if (!m_nextMode) {
        g_application->SetQuit();
        return;
    }
    if (g_textureManager)
        g_textureManager->UnloadFlagged();
    // m_nextMode is not null here, so a map or level screen that was left null cannot match by
    // accident.
    const bool loadingSign = m_nextMode == m_screens.map || m_nextMode == m_screens.level;
    g_application->SetMode(m_nextMode, loadingSign);
}

void ModeMenu::RefreshWelcome()
{
    GUIControl* button = m_controls.FindById(kMenuPlayer);
    if (!button)
        return;
    const std::u16string name =
        g_playerProfiles ? g_playerProfiles->GetCurrentName() : std::u16string();
    std::u16string text;
    FormatWideString(text, u"%s %s. %s", MenuText("welcome_user"), name, MenuText("change_player"));
    button->SetText(text);
    GUIControl* frame = m_controls.FindById(kMenuPlayerFrame);
    if (!frame)
        return;
    float width = 0.0f;
    if (g_fontManager) {
        // The width is measured in the selected font, so the button's font is selected first.
        g_fontManager->SelectFont(button->GetFont());
        width = g_fontManager->MeasureStringWidth(text, button->GetFontSize(), false);
    }
    // A text 200 wide with the default margin gets a frame of 232; around a centre at x 400 it
    // runs from 284 to 516. Without a font manager the margin alone is the width.
    width += g_valueTable ? g_valueTable->GetFloat("if_mm_name_add", kDefaultNameFrameMargin)
                          : kDefaultNameFrameMargin;
    const Rect& rect = frame->GetRect();
    const Vec2 centre = frame->GetCentre();
    const float halfHeight = (rect.y2 - rect.y1) / 2.0f;
    frame->SetRect({centre.x - width / 2.0f, centre.y - halfHeight, centre.x + width / 2.0f,
                    centre.y + halfHeight});
}

void ModeMenu::Click()
{
    if (g_audio)
        g_audio->PlaySound("button_click");
}

void ModeMenu::ShowDialog(GUIDialog* dialog, int fadeMilliseconds)
{
    // A dialog joins the list only when it is made, so one used again may lie under later ones
    // until it is moved up.
    m_controls.MoveToTop(dialog);
    dialog->Show(fadeMilliseconds);
}

void ModeMenu::OpenNameDialog()
{
    PlayerNameDlg* dialog = NameDialog();
    m_controls.MoveToTop(dialog);
    dialog->Open();
}

void ModeMenu::ShowCreatePlayerBox()
{
    ShowDialog(CreatePlayerBox());
}

void ModeMenu::ShowQuitQuestion()
{
    ShowDialog(QuitQuestion());
}

void ModeMenu::ShowPlayerList()
{
    PlayerDlg* dialog = PlayerList();
    // Filled at each opening, so profiles added or deleted since the last one are taken into
    // account.
    if (g_playerProfiles)
        dialog->Fill(*g_playerProfiles);
    ShowDialog(dialog);
}

void ModeMenu::LeaveFor(Mode* screen)
{
    if (screen)
        GoTo(screen);
}

void ModeMenu::Play()
{
    ProfileProgress* progress = CurrentProgress();
    // A saved game comes first, even for a player who has already started. Without one a started
    // player goes to the map, and a new player, or one without a progress record, is asked for the
    // difficulty.
    if (HasGameFile())
        ShowDialog(ContinueQuestion());
    else if (progress && (progress->flags & kProgressStarted))
        LeaveFor(m_screens.map);
    else
        ShowDialog(DifficultyDialog(), 0);
}

void ModeMenu::OnCommand(int commandId)
{
    // These ids are taken as one unbroken range before the switch, so kClose must lie outside it
    // for its case below to be reached.
    if (commandId >= SettingsDlg::kEffectsVolume && commandId <= SettingsDlg::kTipsOff) {
        OnSettingsCommand(commandId);
        return;
    }
    switch (commandId) {
    case kMenuPlay:
        Click();
        Play();
        break;
    case kMenuQuit:
        Click();
        ShowQuitQuestion();
        break;
    case kMenuMore:
        Click();
        ShowDialog(Popup());
        break;
    case kMenuCredits:
        Click();
        LeaveFor(m_screens.credits);
        break;
    case kMenuRate:
        Click();
        ShowDialog(RateDialog());
        break;
    case 14:
    case 15: Click(); break;
    case kMenuPlayer:
        Click();
        ShowPlayerList();
        break;
    case SettingsDlg::kClose:
        Click();
        CloseSettings();
        break;
    default: break;
    }
}

int ModeMenu::OnInput(int type, int parameter, Vec2 cursor)
{
    const int id = m_controls.Dispatch(type, parameter, cursor);
    if (id != 0)
        OnCommand(id);
    if (type == kEventKeyDown && parameter == kKeyEscape)
        AnswerEscape();
    return id;
}

void ModeMenu::AnswerEscape()
{
    struct EscapeAnswer
    {
        GUIDialog* dialog;
        int answer; // 0: Escape does nothing while it is open
    };
    // The first visible entry wins, so a dialog opened over another must come earlier: with the
    // name dialog open above the player list, Escape answers 3 to the name dialog and the list
    // stays for the next press. The quit question takes 2, as Load hides its third button.
    const EscapeAnswer order[] = {
        {m_popup, 3},
        {m_settings, SettingsDlg::kClose},
        {m_restartQuestion, 3},
        {m_restartWarning, 3},
        {m_continueQuestion, 3},
        {m_rate, 3},
        {m_createPlayer, 3},
        {m_nameTaken, 3},
        {m_nameDialog, 3},
        {m_deleteQuestion, 3},
        {m_playerList, 3},
        {m_difficulty, 0},
        {m_quitQuestion, 2},
    };
    for (const EscapeAnswer& entry : order) {
        if (!entry.dialog || !entry.dialog->IsVisible())
            continue;
        // The answer is only stored here and is handled in Update. The difficulty dialog's 0
        // stores nothing but still returns, so Escape does not bring up the quit question over it.
        if (entry.answer != 0)
            entry.dialog->SetPendingResult(entry.answer);
        return;
    }
    // With none of these dialogs open, Escape acts as the quit button, sound included.
    OnCommand(kMenuQuit);
}
