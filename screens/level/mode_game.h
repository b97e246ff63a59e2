#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/mode.h"
#include "screens/level/level_hud.h"
#include "screens/menu/mode_menu_display.h"
#include "screens/level/message_controls.h"
#include "world/level/level_screen.h"

class BriefingDlg;
class GUIDialog;
class GUIHint;
class SettingsDlg;
class GUIPic;
class GUIText;
class Level;
class LevelDriver;
class LooseDlg;
class TrophyDlg;
class WinDlg;
class MiniGameHint;
class LevelObject;
class MessageDlg;

// Commands of the level screen's controls and dialogs.
namespace game_command {
constexpr int kMessageContinue = 10;
constexpr int kPause = 16;
constexpr int kBriefing = 17;
constexpr int kBonusBoost = 71;
constexpr int kPlayAgain = 100;
constexpr int kNext = 101;
constexpr int kToMap = 102;
constexpr int kContinue = 1000;
constexpr int kRestart = 1001;
constexpr int kSettings = 1002;
constexpr int kMenuBriefing = 1003;
constexpr int kMenuToMap = 1010;
constexpr int kTrophyNext = 1045;
// The settings dialog's controls are 1030-1035 (SettingsDlg).
constexpr int kForceEndFirst = 1050; // 1050-1052: bronze, silver, gold
constexpr int kForceEndLast = 1052;
constexpr int kAddResources = 1053;
constexpr int kBriefingClose = 1011;
constexpr int kLevelMessageClose = 1025;
} // namespace game_command

// The screens the level screen leads to.
struct GameScreens
{
    Mode* map = nullptr;
    // The comic screen, told which comic to play before the map.
    Mode* comics = nullptr;
    std::function<void(int comic, Mode* after)> playComic;
};

// The level screen: the HUD over the level, the pause menu, the clocks, and
// the input that reaches the level's controller. The world holds still
// while a dialog is open, the start prompt shows, the window is being
// deactivated, a fade runs or the dimmer is up.
class ModeGame : public Mode, public LevelScreen
{
public:
    explicit ModeGame(Level& level);
    ~ModeGame() override;

    bool Load() override;
    void Update() override;
    void Draw() override;
    void Release() override;
    void OnFadeDone(int kind) override;
    void Enter() override;
    void Leave() override;
    void OnCommand(int commandId) override;
    bool OnAppActivate(bool wasActive) override;
    int OnInput(int type, int parameter, Vec2 cursor) override;

    void SetDriver(LevelDriver* driver);
    void SetScreens(const GameScreens& screens) { m_screens = screens; }

    // Saves the level and shows the pause menu on top, fading in.
    void OpenPauseMenu();
    // Leaves the start prompt: play begins.
    void StartLevel();
    // The start prompt ("click_to_start") pulses until the first click.
    void ShowStartPrompt() override;
    // A short-lived hint box near the screen point.
    void ShowTooltip(Vec2 point, const std::u16string& text);
    void ShowObjectHint(const std::u16string* text, const ObjectHintBox* box) override;
    // The level message dialog, or straight on to the start prompt when the
    // level has no message.
    void ShowLevelMessage();
    // The level's start: start prompt, full alphas, bonus buttons, counters.
    void ShowStartOverlay() override;
    // The level's unload: dialogs, prompt and HUD hidden, lists emptied.
    void ResetLevelHud() override;
    bool IsWideScreen() const override;

    // The end of the level: the result dialog's medal code 0-3, texts,
    // value prefix and value; then the trophies waiting, one after another,
    // and the win or loss dialog.
    void FillWinDialog(int medal, const std::u16string& textA, const std::u16string& textB,
                       const std::u16string& prefix, int value);
    void ShowWinDialog();
    void ShowNextTrophy();
    // A mini-game without its first medal ends the episode.
    void SetEpisodeFinished() { m_episodeFinished = true; }

    // LevelScreen.
    void DecrementPhaseCounter() override { m_hud.DecrementPhaseCounter(); }
    void OnHeroHit() override { m_hud.OnHeroHit(); }
    // The hint fades in over 500 ms with the picture.
    void ShowMiniGameHint(const std::string& picture) override;
    void HideMiniGameHint() override;
    int GetObstacleProgress(int objectId) const override
    {
        return m_hud.GetObstacleProgress(objectId);
    }
    void FadeObstacleBar(int objectId) override { m_hud.FadeObstacleBar(objectId); }
    void ShowIncome(int resource, int income) override { m_hud.ShowIncome(resource, income); }
    void ShowResource(int resource, int amount) override { m_hud.ShowResource(resource, amount); }
    void ShowResourceLost(int resource, int lost) override
    {
        m_hud.ShowResourceLost(resource, lost);
    }
    void FlashResourceCounter(int resource, bool spent) override
    {
        m_hud.FlashResourceCounter(resource, spent);
    }
    void SetFacesAnchor(Vec2 point) override { m_hud.SetFacesAnchor(point); }
    void LayoutWorkerFaces(int idle) override { m_hud.LayoutWorkerFaces(idle); }
    void FlashMissingResource(int resource) override { m_hud.FlashMissingResource(resource); }
    void AddFloatingLabel(const std::u16string& text, Vec2 point) override
    {
        m_hud.AddFloatingLabel(text, point);
    }
    void ShowResourceGain(int amount, int resource, Vec2 point) override
    {
        m_hud.ShowResourceGain(amount, resource, point);
    }
    void ShowGainLabel(int amount, Vec2 point) override { m_hud.ShowGainLabel(amount, point); }
    void AddObstacleBar(int objectId, float seconds, Vec2 point) override
    {
        m_hud.AddObstacleBar(objectId, seconds, point);
    }
    bool IsBonusRunning(int bonus) const override { return m_hud.IsBonusRunning(bonus); }
    int GetLevelTime() const override { return m_hud.GetLevelTime(); }
    int GetPeriodTime() const override { return m_hud.GetPeriodTime(); }
    int GetBonusTime() const override { return m_hud.GetBonusTime(); }
    void QueueTrophy(int id) override { m_trophies.push_back(id); }
    // Messages, objectives and briefing.
    void ShowMessage(const MessageRecord& record) override;
    MessageRecord GetCurrentMessage() const override { return m_message; }
    void HideMessage() override;
    void HideMessageArrow() override;
    void CollectObjectives() override;
    void RebuildObjectives(const std::vector<int>& objectIds) override;
    void RefreshObjectives() override;
    void SetBriefingTitle(const std::u16string& title) override;
    void OpenBriefing() override;
    // Running bars, waiting trophies and objectives, as saved-level elements.
    void WriteLevelState(std::string& out) const override;
    bool IsDimmerVisible() const override;
    bool IsPausedByMenu() const override { return m_paused; }
    bool IsStartTextVisible() const override;
    void ResetHud() override { m_hud.ResetHud(); }
    void StartLevelTimer(int seconds) override { m_hud.StartLevelTimer(seconds); }
    void StartBonusTimer(int seconds) override { m_hud.StartBonusTimer(seconds); }
    void ShowLevelNumber(int episode, int level) override { m_hud.ShowLevelNumber(episode, level); }
    void SetScore(int score) override { m_hud.SetScore(score); }
    void ShowCommandResult(bool accepted, Vec2 point, int id) override
    {
        m_hud.ShowCommandResult(accepted, point, id);
    }
    void ShowObjectMarker(const LevelObject* object) override { m_hud.ShowObjectMarker(object); }
    void DrawWorldControls() override { m_world.Draw(); }

    LevelHud& Hud() { return m_hud; }
    GUIControlList& GetWorldControls() { return m_world; }
    GUIControlList& GetOverlayControls() { return m_overlay; }
    GUIDialog* GetPauseMenu() const { return m_pauseMenu; }
    GUIText* GetStartText() const { return m_startText; }
    GUIPic* GetDimmer() const { return m_dimmer; }
    GUIHint* GetObjectHint() const { return m_objectHint; }
    MiniGameHint* GetMiniGameHint() const { return m_miniGameHint; }
    const MessageControls& GetMessageControls() const { return m_messages; }
    float GetMessageTimer() const { return m_messageTimer; }
    BriefingDlg* GetBriefing() const { return m_briefing; }
    MessageDlg* GetLevelMessage() const { return m_levelMessage; }
    bool IsPaused() const { return m_paused; }
    bool IsInPlay() const { return m_inPlay; }
    bool IsHudFaded() const { return m_hudFaded; }
    const std::deque<int>& GetTrophies() const { return m_trophies; }
    const std::vector<int>& GetObjectiveIds() const { return m_objectiveIds; }
    WinDlg* GetWinDialog() const { return m_winDlg; }
    LooseDlg* GetLossDialog() const { return m_looseDlg; }
    TrophyDlg* GetTrophyDialog() const { return m_trophyDlg; }
    SettingsDlg* GetSettingsDialog() const { return m_settings; }
    // Where full screen and the cursor are switched; null: the window.
    void SetDisplay(MenuDisplay* display) { m_display = display ? display : &m_window; }

private:
    void BuildGui();
    void UpdatePaused();
    void UpdateInPlay(float frameTime);
    void FadeHudAtEnd();
    // The tooltip of the hovered control of the main list, else of the
    // overlay; the message frame turns translucent while it is hovered.
    void ShowHoverTooltips(Vec2 cursor);
    // The tooltip of the hovered control of the list, if it has one.
    bool ShowHoverTooltip(const GUIControlList& list, Vec2 cursor);
    // The frame, its head circle and the head picture at that alpha.
    void SetMessageFrameAlpha(uint8_t alpha);
    void OnEscape();
    // The object hint beside the box, counting down from that many ms.
    void PlaceObjectHint(const std::u16string& text, const ObjectHintBox& box, float countdown);
    // Messages: the controls, the framed message and the speech bubble,
    // the hint arrow, the timer's close, the continue button.
    void BuildMessageControls();
    void ShowFramedMessage(const MessageRecord& record, const std::u16string& text);
    void ShowBubble(const MessageRecord& record, const std::u16string& text);
    void PointArrow(int target);
    // The follow-up object's message of the record, when it has one.
    bool ContinueChain(const MessageRecord& record);
    void AdvanceMessageTimer(float frameTime);
    void OnMessageContinue();
    // Commands of the briefing, the level message and the continue button;
    // false for any other.
    bool OnMessageCommand(int commandId);
    // The command Escape gives the briefing (or the level message) when it
    // is open, or 0.
    int MessageDialogEscape(bool briefing) const;
    // Objectives: groups of (class, subclass), the panel and the briefing.
    struct ObjectiveGroup
    {
        LevelObject* representative = nullptr;
        int count = 0;
        int done = 0;
    };
    void AddToObjectives(LevelObject& object, bool countDone);
    void BuildObjectivesText();
    void BuildBriefingText();
    void HidePauseMenu();
    // Leaves for the map with the level's result taken.
    void LeaveForMap();
    static void Click();
    void BuildEndDialogs();
    void HideEndDialogs();
    // The command Escape gives an open trophy, win or loss dialog; 0 when
    // none is open.
    int EndDialogEscapeCommand() const;
    void OpenSettings();
    // The settings dialog's commands and the pause menu's developer ones;
    // false for any other id.
    bool OnSettingsCommand(int commandId);
    bool OnDeveloperCommand(int commandId);

    Level& m_level;
    LevelDriver* m_driver;
    GameScreens m_screens;
    GUIControlList m_world;
    GUIControlList m_overlay;
    LevelHud m_hud;

    GUIDialog* m_pauseMenu = nullptr;
    GUIPic* m_dimmer = nullptr;
    GUIText* m_startText = nullptr;
    GUIHint* m_objectHint = nullptr;
    WinDlg* m_winDlg = nullptr;
    LooseDlg* m_looseDlg = nullptr;
    TrophyDlg* m_trophyDlg = nullptr;
    MiniGameHint* m_miniGameHint = nullptr;
    SettingsDlg* m_settings = nullptr;
    MenuDisplay m_window;
    MenuDisplay* m_display = &m_window;
    BriefingDlg* m_briefing = nullptr;
    MessageDlg* m_levelMessage = nullptr;
    MessageControls m_messages;
    MessageRecord m_message;
    float m_messageTimer = 0.0f;
    int m_chainDepth = 0;
    bool m_frameHovered = false;
    std::vector<ObjectiveGroup> m_objectiveGroups;

    std::deque<int> m_trophies;
    std::vector<int> m_objectiveIds;
    bool m_episodeFinished = false;
    bool m_paused = false;
    bool m_inPlay = false;
    bool m_hudFaded = false;
    int m_medal = 0; // of the result dialog
};

// The level screen of the program, over the global level.
extern ModeGame g_modeGame;
