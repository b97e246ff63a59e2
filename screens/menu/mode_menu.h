#pragma once

#include <functional>

#include "engine/app/mode.h"
#include "screens/menu/mode_menu_display.h"

class DiffSelDlg;
class GUIDialog;
class GUIOkDialog;
class GUIYesNoDialog;
class MenuPopupDlg;
class PlayerDlg;
class PlayerNameDlg;
class RateDlg;
class SettingsDlg;

// The screens the title menu leads to. Each is wired when its screen
// exists; a command whose screen is missing does nothing.
struct MenuScreens
{
    Mode* map = nullptr;
    Mode* level = nullptr;
    Mode* comics = nullptr;
    Mode* credits = nullptr;
    // Has the comic screen play the comic and go on to the given screen.
    std::function<void(int comic, Mode* after)> playComic;
    // Has the level controller continue the profile's saved level.
    std::function<void()> continueSavedLevel;
};

// Menu commands (the "menu" layout's buttons).
constexpr int kMenuPlay = 1;
constexpr int kMenuQuit = 2;
constexpr int kMenuMore = 3;
constexpr int kMenuCredits = 4;
constexpr int kMenuRate = 11;
constexpr int kMenuPlayer = 19;
constexpr int kMenuPlayerFrame = 20;

// The title screen: play, quit, up to four player profiles, settings,
// restart, credits and rating, each through a modal dialog made on first
// use and kept for the run. A dialog's answer is handled in Update.
class ModeMenu : public Mode
{
public:
    ModeMenu() = default;

    bool Load() override;
    void Update() override;
    void Release() override;
    void OnFadeDone(int kind) override;
    void Enter() override;
    void Leave() override;
    void OnCommand(int commandId) override;
    void Prepare() override;
    int OnInput(int type, int parameter, Vec2 cursor) override;

    void SetScreens(const MenuScreens& screens) { m_screens = screens; }
    // Null restores the real window.
    void SetDisplay(MenuDisplay* display) { m_display = display ? display : &m_window; }

    // Button 19 shows the welcome and the current player's name; its frame
    // 20 follows the text's width.
    void RefreshWelcome();

    // The dialogs; null until first use.
    GUIYesNoDialog* GetQuitQuestion() const { return m_quitQuestion; }
    GUIYesNoDialog* GetContinueQuestion() const { return m_continueQuestion; }
    GUIYesNoDialog* GetRestartQuestion() const { return m_restartQuestion; }
    GUIYesNoDialog* GetRestartWarning() const { return m_restartWarning; }
    GUIYesNoDialog* GetDeleteQuestion() const { return m_deleteQuestion; }
    GUIOkDialog* GetNameTakenBox() const { return m_nameTaken; }
    GUIOkDialog* GetCreatePlayerBox() const { return m_createPlayer; }
    SettingsDlg* GetSettings() const { return m_settings; }
    MenuPopupDlg* GetPopup() const { return m_popup; }
    PlayerDlg* GetPlayerList() const { return m_playerList; }
    PlayerNameDlg* GetNameDialog() const { return m_nameDialog; }
    RateDlg* GetRateDialog() const { return m_rate; }
    DiffSelDlg* GetDifficultyDialog() const { return m_difficulty; }

private:
    // The sound of a button.
    static void Click();
    void Play();
    void AnswerEscape();
    void OnSettingsCommand(int commandId);
    // The settings dialog mirrors the volumes, the settings and the progress.
    void RefreshSettings();
    void CloseSettings();

    // The dialog answers, in the order they are handled.
    void HandleQuitQuestion();
    void HandleRateDialog();
    void HandleDifficulty();
    void HandleNameTaken();
    void HandleCreatePlayer();
    void HandleDeleteQuestion();
    void HandlePlayerList();
    void HandleNameDialog();
    void HandleContinueQuestion();
    void HandlePopup();
    void HandleRestartQuestion();
    void HandleRestartWarning();
    void HandleSettings();

    // Shown at the top of the list, fading in over fadeMilliseconds.
    void ShowDialog(GUIDialog* dialog, int fadeMilliseconds = 120);
    void OpenNameDialog();
    void ShowCreatePlayerBox();
    void ShowQuitQuestion();
    void ShowPlayerList();
    // Leaves for the screen; nothing when it is missing.
    void LeaveFor(Mode* screen);

    GUIYesNoDialog* QuitQuestion();
    GUIYesNoDialog* ContinueQuestion();
    GUIYesNoDialog* RestartQuestion();
    GUIYesNoDialog* RestartWarning();
    GUIYesNoDialog* DeleteQuestion();
    GUIOkDialog* NameTakenBox();
    GUIOkDialog* CreatePlayerBox();
    SettingsDlg* Settings();
    MenuPopupDlg* Popup();
    PlayerDlg* PlayerList();
    PlayerNameDlg* NameDialog();
    RateDlg* RateDialog();
    DiffSelDlg* DifficultyDialog();

    MenuScreens m_screens;
    MenuDisplay m_window;
    MenuDisplay* m_display = &m_window;

    GUIYesNoDialog* m_quitQuestion = nullptr;
    GUIYesNoDialog* m_continueQuestion = nullptr;
    GUIYesNoDialog* m_restartQuestion = nullptr;
    GUIYesNoDialog* m_restartWarning = nullptr;
    GUIYesNoDialog* m_deleteQuestion = nullptr;
    GUIOkDialog* m_nameTaken = nullptr;
    GUIOkDialog* m_createPlayer = nullptr;
    SettingsDlg* m_settings = nullptr;
    MenuPopupDlg* m_popup = nullptr;
    PlayerDlg* m_playerList = nullptr;
    PlayerNameDlg* m_nameDialog = nullptr;
    RateDlg* m_rate = nullptr;
    DiffSelDlg* m_difficulty = nullptr;
};

// The title menu of the program.
extern ModeMenu g_modeMenu;
