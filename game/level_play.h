#pragma once

#include "game/level_end_play.h"
#include "screens/level/level_driver.h"
#include "world/behaviour/level_behaviour.h"
#include "world/controller/level_controller.h"
#include "world/income/economy.h"
#include "world/jobs/worker_jobs.h"
#include "world/minigame/mini_game_objects.h"

class Level;
class LevelControllerHost;

// The running level behind the level screen: the level's behaviour, its
// workers' jobs wrapped by the mini-game objects, the economy and the
// controller, all for one level. Sets the level's behaviour while it lives.
// The host is the game around the level (none: the one that does nothing).
class LevelPlay final : public LevelDriver
{
public:
    explicit LevelPlay(Level& level, LevelControllerHost* host = nullptr);
    ~LevelPlay() override;
    LevelPlay(const LevelPlay&) = delete;
    LevelPlay& operator=(const LevelPlay&) = delete;

    LevelController& Controller() { return m_controller; }
    Economy& GetEconomy() { return m_economy; }

    // A level that cannot start leads to the map through the host.
    bool StartLevel() override;
    void RestartLevel() override;
    // The running normal level as the profile's saved level.
    void SaveLevel() override;
    void UnloadLevel() override;

    void AnimateScene(float frameTime) override;
    void Tick(float frameTime) override;
    float GetStateTime() const override;
    void Draw() override;
    void DrawTopLayer() override;

    void OnButtonDown(Vec2 cursor) override;
    void OnButtonUp(Vec2 cursor) override;
    void OnKeyDown(int key) override;
    void OnCharacter(int character) override;

    void ActivateBonus(int index) override;
    void EndBonus(int index) override;
    bool IsClockStopped() const override;
    void CheckBonusAchievements() override;
    void BookIncome() override;

    float GetSpeedFactor() const override;
    float GetWorkTimeFactor() const override;
    float GetPeriodFactor() const override;

    void PlayScreenEffect(std::string_view name, Vec2 point) override;
    void LoseLevel() override;
    bool IsLevelLost() const override;
    void ForceLevelEnd(int result) override;
    void AddResources(int amount) override;
    int CountFreeWorkers() const override;
    void OnLevelMessageClosed() override;

private:
    // The waypoint at the cursor (game units: the screen's centre is the
    // origin, y up): its own box or its target's.
    LevelObject* WaypointAt(Vec2 cursor) const;

    Level& m_level;
    LevelBehaviour m_behaviour;
    WorkerJobs m_workers;
    MiniGameObjects m_jobs;
    Economy m_economy;
    LevelController m_controller;
    LevelEndPlay m_end;
    float m_frameTime = 0.0f; // of the last animated frame, for drawing
};
