#pragma once

#include <array>
#include <string>

class GameSounds;
class Level;
class LevelBehaviour;
class LevelObject;

// The economy of a normal level: stocks within the storage limit, income by
// period, deliveries, costs, what finished buildings and cleared obstacles
// bring, and the six bonuses. The amounts live in the level; the words
// here are those of one level start. The controller calls it; the level
// screen shows the results.
class Economy
{
public:
    static constexpr int kResources = 3;
    static constexpr int kBonuses = 6;
    static constexpr int kInstantBonus = 4;
    static constexpr float kBonusWalkSpeed = 10.0f;
    static constexpr float kBonusSpeedFactor = 2.0f;
    static constexpr int kGatherAchievement = 18;
    static constexpr int kGatherGoal = 30;
    static constexpr int kWalkAchievement = 9;
    static constexpr int kWorkAchievement = 11;

    Economy(Level& level, LevelBehaviour& behaviour);
    Economy(const Economy&) = delete;
    Economy& operator=(const Economy&) = delete;

    // Null sets the sounds of the game's audio.
    void SetSounds(GameSounds* sounds);

    // Every word to its level-start value; the quest counters are kept for
    // a saved level.
    void Reset(bool saved = false);
    // The level start: the words reset; unless saved, the profile's start
    // bonus on each stock and the income of the visible buildings; the
    // delivery bonus of the storage buildings standing; every counter shown.
    void Start(bool saved);
    // The HUD counters of every stock, income and loss.
    void ShowCounters() const;

    // Resources. A gain goes into the stock; the part above storage is
    // counted as lost. A stock never drops below 0.
    void AddResource(int resource, int amount);
    // Each stock grows by the amount up to storage; nothing counts as lost.
    void AddAllResources(int amount);
    // The period ran out: each non-zero income is added once, each visible
    // building yielding it shows its yield.
    void IncomeTick();
    // A worker came home from the target with its yield.
    void DeliverGoods(LevelObject& target);

    // Costs of working on the target (none without a description).
    bool IsFree(const LevelObject& target) const;
    bool CanAfford(const LevelObject& target) const;
    // Takes the costs when affordable; false and nothing taken otherwise.
    bool PayCosts(const LevelObject& target);

    // Work on the target.
    void OnBuildingCompleted(LevelObject& building);
    // True when the obstacle's job has a follow-up (a yield to bring home).
    bool OnObstacleCleared(LevelObject& obstacle);
    // The work animation when an obstacle bar now runs; -1 when the work
    // is done at once.
    int StartObstacleWork(LevelObject& obstacle);
    void PlayWorkSound(LevelObject& object);
    void StopWorkSound(LevelObject& object);
    // Every resource goal reached and no quest object left.
    bool ObjectivesMet() const;

    // Bonuses 0-5; other indexes do nothing.
    void ActivateBonus(int bonus);
    void EndBonus(int bonus);
    void CheckBonusAchievements();
    // After bonus 3 ended: with an idle ordinary worker, the extra worker
    // leaves (an idle one takes the last place first); true when it left.
    bool RemoveExtraWorkerIfIdle();

    // Map units a worker walks per 10 ms at walk factor 1.
    float WalkSpeed() const;
    // How fast obstacle bars run.
    float SpeedFactor() const { return m_speedFactor; }
    bool IsClockStopped() const { return m_clockStopped; }
    bool IsExtraWorkerEndPending() const { return m_extraWorkerEndPending; }
    int RunningBonuses() const { return m_runningBonuses; }
    int DeliveryBonus() const { return m_deliveryBonus; }
    // What each delivered income brings on top: the gather bonus and the
    // storage buildings' delivery bonus.
    int DeliveryExtra() const { return m_gatherBonus + m_deliveryBonus; }
    void AddDeliveryBonus(int amount) { m_deliveryBonus += amount; }
    const std::array<int, kResources>& Lost() const { return m_lost; }

    // Quest progress, kept in saved levels.
    const std::array<int, kResources>& QuestCounters() const { return m_questCounters; }
    void SetQuestCounters(const std::array<int, kResources>& counters)
    {
        m_questCounters = counters;
    }
    int DestroyedQuestObjects() const { return m_destroyedQuestObjects; }
    void SetDestroyedQuestObjects(int count) { m_destroyedQuestObjects = count; }

private:
    void CountGathered(int amount);
    void StartBonusEffect(int bonus);
    void EndBonusEffect(int bonus);
    void ShowStock(int resource) const;

    Level& m_level;
    LevelBehaviour& m_behaviour;
    GameSounds* m_sounds;
    std::u16string m_gainText; // kept for their capacity
    std::u16string m_gainPart;

    std::array<int, kResources> m_lost{};
    std::array<int, kResources> m_questCounters{};
    int m_destroyedQuestObjects = 0;
    int m_deliveryBonus = 0;
    int m_gatherBonus = 0;
    int m_bonusGathered = 0;
    float m_walkSpeedBonus = 0.0f;
    float m_speedFactor = 1.0f;
    bool m_clockStopped = false;
    int m_runningBonuses = 0;
    bool m_extraWorker = false; // bonus 3 added a worker that is still there
    bool m_extraWorkerEndPending = false;
};
