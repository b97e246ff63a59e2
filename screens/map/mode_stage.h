#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/app/mode.h"
#include "screens/map/map_camera.h"

class GUIButton;
class GUIHint;
class GUIOkDialog;
class Level;
class LevelBehaviour;
class LevelObject;
class ObjectBehaviour;

// Commands of the map's buttons.
namespace stage_command {
constexpr int kStart = 1;
constexpr int kBack = 2;
constexpr int kScrollRight = 3;
constexpr int kScrollLeft = 4;
constexpr int kRatings = 5;
constexpr int kScore = 88; // the total score's text
} // namespace stage_command

// The screens the map leads to. A way whose screen is missing does nothing.
struct StageScreens
{
    Mode* menu = nullptr;
    Mode* level = nullptr;
    Mode* ratings = nullptr;
    Mode* comics = nullptr;
    // Has the comic screen play the comic and go on to the given screen.
    std::function<void(int comic, Mode* after)> playComic;
};

// The episode map: the map level drawn by the world and scrolled sideways,
// its pins opened and dressed from the player's progress, an information
// box for the object under the mouse, a first click that selects a pin and
// a second that starts it, and a wonder that grows with the gold medals.
class ModeStage : public Mode
{
public:
    static constexpr float kDragDistance = 10.0f;
    static constexpr float kRevealMs = 1500.0f;

    explicit ModeStage(Level& level);
    ~ModeStage() override;

    bool Load() override;
    void Update() override;
    void Draw() override;
    void Release() override;
    void OnFadeDone(int kind) override;
    void Enter() override;
    void Leave() override;
    void OnCommand(int commandId) override;
    void Prepare() override;
    int OnInput(int type, int parameter, Vec2 cursor) override;

    void SetScreens(const StageScreens& screens) { m_screens = screens; }
    // The level end names the episode that got a new gold medal; the next
    // Enter shows its wonder growing.
    void SetRevealEpisode(int episode) { m_revealEpisode = episode; }
    // The typed word that toggles every level open in cheat mode.
    void SetOpenWord(std::string word) { m_openWord = std::move(word); }

    Vec2 GetScroll() const { return m_scroll; }
    float GetLeftEdge() const { return m_left; }
    float GetRightEdge() const { return m_right; }
    int GetScrollDirection() const { return m_scrollDirection; }
    LevelObject* GetHovered() const { return m_hovered; }
    LevelObject* GetSelected() const { return m_selected; }
    LevelObject* GetRevealedWonder() const { return m_revealed; }
    bool AreAllLevelsOpen() const { return m_allOpen; }
    bool IsDragging() const { return m_dragging; }
    GUIHint* GetInfoBox() const { return m_infoBox; }
    GUIControlList& GetOverlay() { return m_overlay; }
    const std::vector<GUIButton*>& GetScrollButtons() const { return m_scrollButtons; }

private:
    // The map level is reset and the level's own controller and behaviour
    // come back; nothing when the map does not hold the level.
    void GiveBackLevel();
    // Pins, trophies and wonders from the progress record.
    void DressObjects();
    void DressLevelPin(LevelObject& pin, int targetEpisode, int targetLevel);
    void DressComicPin(LevelObject& pin);
    void DressTrophy(LevelObject& trophy);
    void DressWonder(LevelObject& wonder);
    void ShowWonderStage(LevelObject& wonder, int stage);
    void Select(LevelObject& pin);
    void Deselect();
    void Centre(const LevelObject& pin);
    void ScrollBy(float dx);

    void Press(Vec2 cursor);
    void Release(bool ratings);
    void Move(Vec2 cursor);
    void StartSelected(bool ratings);
    void SetHovered(LevelObject* object);
    void RefreshInfoBox();
    void ShowControlHelp();
    void ShowOkBox(GUIControlList& list, const char* key);
    static void Click();

    Level& m_level;
    std::unique_ptr<LevelBehaviour> m_behaviour;
    MapCamera m_camera;
    // What the level played with before the map took it over.
    LevelControllerHooks* m_playController = nullptr;
    ObjectBehaviour* m_playBehaviour = nullptr;
    StageScreens m_screens;
    GUIControlList m_overlay;
    std::vector<GUIButton*> m_scrollButtons;
    GUIHint* m_infoBox = nullptr;

    LevelObject* m_hovered = nullptr;
    LevelObject* m_selected = nullptr;
    LevelObject* m_revealed = nullptr;
    bool m_pressed = false;
    bool m_dragging = false;
    Vec2 m_pressPosition;
    Vec2 m_lastPosition;
    Vec2 m_scroll;
    float m_left = 0.0f;
    float m_right = 0.0f;
    int m_scrollDirection = 0;
    float m_time = 0.0f;
    int m_revealEpisode = 0;
    bool m_allOpen = false;
    std::string m_openWord = "gadvik";
};

// The episode map of the program, over the global level.
extern ModeStage g_modeStage;
