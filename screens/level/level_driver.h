#pragma once

#include <string_view>

#include "engine/math/vectors.h"

// What the level screen asks of the level's controller: starting, ticking,
// drawing and ending the level, its clicks and keys, and the bonuses. The
// base is a level without a controller: it starts, runs for ever and does
// nothing; the screen uses it until one is set and in tests.
class LevelDriver
{
public:
    virtual ~LevelDriver() = default;

    // Loads and prepares the level (or the profile's saved level); false
    // when it cannot be read.
    virtual bool StartLevel() { return true; }
    virtual void RestartLevel() {}
    // Writes the running level to the profile's saved level.
    virtual void SaveLevel() {}
    virtual void UnloadLevel() {}

    virtual void AnimateScene(float /*frameTime*/) {}
    virtual void Tick(float /*frameTime*/) {}
    // Milliseconds since the level ended; below 0 while it runs.
    virtual float GetStateTime() const { return -1.0f; }
    // The level's objects, labels and the screen's world list.
    virtual void Draw() {}
    virtual void DrawTopLayer() {}

    virtual void OnButtonDown(Vec2 /*cursor*/) {}
    virtual void OnButtonUp(Vec2 /*cursor*/) {}
    virtual void OnKeyDown(int /*key*/) {}
    virtual void OnCharacter(int /*character*/) {}

    // Bonuses 0-5; 5 stops the level clock.
    virtual void ActivateBonus(int /*index*/) {}
    virtual void EndBonus(int /*index*/) {}
    virtual bool IsClockStopped() const { return false; }
    virtual void CheckBonusAchievements() {}
    virtual void AwardAchievement(int /*index*/) {}
    // Books one period's income.
    virtual void BookIncome() {}

    // Workers' speed (obstacle bars advance by it), the factor of an
    // object's work time and of the income period.
    virtual float GetSpeedFactor() const { return 1.0f; }
    virtual float GetWorkTimeFactor() const { return 1.0f; }
    virtual float GetPeriodFactor() const { return 1.0f; }
    virtual bool IsDragging() const { return false; }

    // A particle effect in screen units, drawn over the HUD.
    virtual void PlayScreenEffect(std::string_view /*name*/, Vec2 /*point*/) {}
    // The win or loss dialog has been answered.
    virtual void SetResultShown() {}
    virtual void OnLevelMessageClosed() {}
    // Ends the level as lost (the mini-game hero has no lives left).
    virtual void LoseLevel() {}
    // The decided level was lost.
    virtual bool IsLevelLost() const { return false; }
    // Ends the running level at once with the medal index + 1 (1-3).
    virtual void ForceLevelEnd(int /*result*/) {}
    // Adds that much of every resource, up to the storage.
    virtual void AddResources(int /*amount*/) {}
    // Workers at home, free for a job.
    virtual int CountFreeWorkers() const { return 0; }

    static LevelDriver& None();
};
