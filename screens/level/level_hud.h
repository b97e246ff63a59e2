#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vectors.h"

class GUIButton;
class GUIControl;
class GUIControlList;
class GUIPic;
class GUIProgressBar;
class GUIText;
class Level;
class LevelDriver;
class LevelObject;

// Layout ids of the level screen's HUD.
namespace hud {
constexpr int kPause = 16;
constexpr int kBriefing = 17;
constexpr int kLevelNumber = 18;
constexpr int kScore = 19;
constexpr int kNotch = 20;
constexpr int kLevelTime = 30;
constexpr int kPeriod = 31;
constexpr int kNormalOnly = 35;
constexpr int kCounters = 40;
constexpr int kIncome = 50;
constexpr int kLost = 60;
constexpr int kBonusBoost = 71;
constexpr int kMeterFrame = 72;
constexpr int kMeter = 73;
constexpr int kTargetsFrame = 74;
constexpr int kTargets = 75;
constexpr int kLivesFrame = 76;
constexpr int kLives = 77;
constexpr int kOverlay78 = 78;
constexpr int kOverlay79 = 79;
constexpr int kBonusButtons = 80;
constexpr int kCrystals = 89;
constexpr int kShortage = 110;
constexpr int kObstacleBase = 10000;
constexpr int kBonuses = 6;
constexpr int kFaces = 6;
} // namespace hud

// The level screen's head-up display: the level, period and bonus clocks,
// counters, score and level number, bonus buttons and their timers, the
// mini-game counters, the worker faces and object pointer, and the
// short-lived items of the world list (labels, score gains, click
// confirmations, obstacle bars). Controls missing from the layout are
// skipped.
class LevelHud
{
public:
    LevelHud(GUIControlList& main, GUIControlList& world, Level& level);

    void SetDriver(LevelDriver* driver);
    // Picks the layout's controls and makes the notch, score text (unless
    // the layout places its own text 19), faces and object pointer; the
    // bonus buttons and timer bars come later, on top of the dialogs.
    void Build();
    void BuildBonusButtons();

    // Clocks.
    void StartLevelTimer(int seconds);
    void StartPeriodTimer(int seconds, int savedMilliseconds);
    void StartBonusTimer(int seconds);
    bool RestartPeriod();
    int GetLevelTime() const;
    int GetPeriodTime() const;
    int GetBonusTime() const;
    // One frame of the running level: the three clocks, the notch, the
    // bonus timers and the period's income.
    void AdvanceClocks(float frameTime, bool relaxed);
    void AdvanceMeter(float milliseconds);
    // The mini-game bars glide toward their counters.
    void FollowCounters(float frameTime);
    void ShowIncomeIndicators();

    // Bonuses.
    void UpdateBonusButtons();
    void UseBonus(int index);
    // The button's command: the bonus, its effect and its price.
    void BuyBonus(int index);
    // Its timer bar runs.
    bool IsBonusRunning(int index) const;

    // Score and counters.
    void SetScore(int score);
    void CountScore(float frameTime);
    void ShowLevelNumber(int episode, int level);
    // Counters 40-42 show the stock, 60-62 what the storage limit lost,
    // 50-52 the income with a plus sign.
    void ShowResource(int resource, int amount);
    void ShowResourceLost(int resource, int lost);
    void ShowIncome(int resource, int income);
    void FlashResourceCounter(int resource, bool spent);
    void FlashMissingResource(int resource);

    // World-list items.
    void SetFacesAnchor(Vec2 point);
    void LayoutWorkerFaces(int idle);
    void ShowObjectMarker(const LevelObject* object);
    void AddFloatingLabel(const std::u16string& text, Vec2 point);
    void ShowResourceGain(int amount, int resource, Vec2 point);
    void ShowGainLabel(int amount, Vec2 point);
    void ShowCommandResult(bool accepted, Vec2 point, int id);
    GUIProgressBar* AddObstacleBar(int objectId, float seconds, Vec2 point);
    int GetObstacleProgress(int objectId) const;
    void FadeObstacleBar(int objectId);
    // The running obstacle bars and bonus timers as saved-level elements.
    void WriteBars(std::string& out) const;
    // Obstacle bars count, finished items leave.
    void RetireItems(float frameTime, float speedFactor);

    // Mini-games.
    void OnHeroHit();
    void DecrementPhaseCounter();

    void ShowStartOverlay(bool wideScreen);
    void ResetHudLists();
    void ResetHud();
    // Hides the score, bonus buttons and timers and empties the lists.
    void ResetLevelHud();
    // The three clocks start again at 0.
    void RestartClocks();

    GUIText* GetScoreText() const { return m_scoreText; }
    GUIProgressBar* GetLevelTimeBar() const { return m_levelTime; }
    GUIProgressBar* GetPeriodBar() const { return m_period; }
    GUIProgressBar* GetMeter() const { return m_meter; }
    GUIPic* GetNotch() const { return m_notch; }
    GUIButton* GetBonusButton(int index) const { return m_bonusButtons[index]; }
    GUIProgressBar* GetBonusTimer(int index) const { return m_bonusTimers[index]; }
    GUIPic* GetFace(int index) const { return m_faces[index]; }
    GUIPic* GetObjectPointer() const { return m_pointer; }
    int GetShownScore() const { return m_shownScore; }
    int GetScoreTarget() const { return m_scoreTarget; }
    int GetHeroLives() const { return m_heroLives; }
    int GetTargetCounter() const { return m_targetCounter; }
    const std::vector<GUIControl*>& GetLabels() const { return m_labels; }
    const std::vector<GUIControl*>& GetGainItems() const { return m_gainItems; }
    const std::vector<GUIControl*>& GetConfirmations() const { return m_confirmations; }
    const std::vector<GUIProgressBar*>& GetObstacleBars() const { return m_obstacleBars; }

private:
    void PlaceNotch();
    static void ShowNumber(GUIControl* control, const char16_t* format, int value);
    void PlaceBonusButtons(bool wideScreen);
    void AdvanceBonusTimers(float frameTime);
    void ShowScoreText();
    template <class Item>
    void RemoveItems(std::vector<Item*>& items);

    GUIControlList& m_main;
    GUIControlList& m_world;
    Level& m_level;
    LevelDriver* m_driver;

    GUIProgressBar* m_levelTime = nullptr;
    GUIProgressBar* m_period = nullptr;
    GUIProgressBar* m_meter = nullptr;
    GUIProgressBar* m_targets = nullptr;
    GUIProgressBar* m_lives = nullptr;
    GUIPic* m_notch = nullptr;
    GUIText* m_scoreText = nullptr;
    GUIPic* m_pointer = nullptr;
    std::array<GUIControl*, 3> m_counters{};
    std::array<GUIControl*, 3> m_incomeSigns{};
    std::array<GUIControl*, 3> m_lostSigns{};
    std::array<GUIControl*, 3> m_shortageSigns{};
    std::array<GUIPic*, hud::kFaces> m_faces{};
    std::array<GUIButton*, hud::kBonuses> m_bonusButtons{};
    std::array<GUIProgressBar*, hud::kBonuses> m_bonusTimers{};
    std::array<bool, hud::kBonuses> m_bonusEnabled{};

    std::vector<GUIControl*> m_labels;
    std::vector<GUIControl*> m_gainItems;
    std::vector<GUIControl*> m_confirmations;
    std::vector<GUIProgressBar*> m_obstacleBars;

    Vec2 m_faceAnchor;
    int m_shownScore = 0;
    int m_scoreTarget = 0;
    int m_periodDuration = 0;
    int m_targetCounter = 0;
    int m_heroLives = 0;
};
