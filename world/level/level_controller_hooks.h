#pragma once

#include <array>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/render/rect.h"

class LevelObject;

// What the level asks of its controller. The controller implements it; the
// base answers as a level with no controller: nothing is drawn over the
// objects, no hero exists, no commands are queued.
class LevelControllerHooks
{
public:
    virtual ~LevelControllerHooks() = default;

    // Milliseconds in the controller's state; below 0 while the level runs.
    virtual float GetStateTime() const { return 0.0f; }
    virtual void UpdateFreeWorkerFlag() {}
    virtual void DrawSelector(LevelObject&) {}
    virtual void DrawQueueNumber(LevelObject&) {}

    // Mini-games: the hero when there is one, or created with that
    // animation; the hero only when it exists; the start of the current
    // phase.
    virtual LevelObject* GetHero(int /*animation*/) { return nullptr; }
    virtual LevelObject* FindHero() const { return nullptr; }
    virtual void StartPhase() {}
    // A target of the current phase was hit or missed; the number of the
    // active target, 0 or below while none is.
    virtual void OnPhaseHit(bool /*hit*/) {}
    virtual int GetPhaseTarget() const { return 0; }

    // Saved-level state of the controller.
    virtual std::array<int, 3> GetQuestResourceCounters() const { return {}; }
    virtual void SetQuestResourceCounters(const std::array<int, 3>&) {}
    virtual std::array<int, 2> GetQuestObjects() const { return {}; }
    virtual void SetQuestObjects(const std::array<int, 2>&) {}
    // Ids of the queued objects, in queue order.
    virtual std::vector<int> GetQueuedCommands() const { return {}; }
    virtual void RestoreCommands(const std::array<int, 3>& /*objectIds*/) {}
    // The object is about to be deleted: references to it must go.
    virtual void ForgetObject(const LevelObject&) {}
    // The scene animation's clock starts again at 0.
    virtual void ResetSceneClock() {}
    // Seconds on the scene animation's clock.
    virtual float GetSceneClock() const { return 0.0f; }

    // What the camera shows (x1 left, y1 top, x2 right, y2 bottom) and its
    // centre; by default the virtual screen around the origin.
    virtual Rect GetCameraView() const { return {-640.0f, 384.0f, 640.0f, -384.0f}; }
    virtual Vec2 GetCameraCentre() const { return {}; }
    // Level units per screen unit; 1 by default.
    virtual float GetCameraScale() const { return 1.0f; }
    // How much faster resources grow back; 1 normally.
    virtual float GetRespawnFactor() const { return 1.0f; }
    // The object under the cursor, and forgetting it with its hint.
    virtual LevelObject* GetHoveredObject() const { return nullptr; }
    virtual void ClearHover() {}
    // Quest objects destroyed so far.
    virtual int GetDestroyedQuestObjects() const { return 0; }

    // Worker jobs. Map units a worker walks per 10 ms at walk factor 1
    // (none without a controller); true while the workers walk off at the
    // level end.
    virtual float GetWalkSpeed() const { return 0.0f; }
    virtual bool IsLevelEnding() const { return false; }
    // Work on the object begins: its work animation number when an obstacle
    // bar now runs, else -1 (the work is done at once).
    virtual int StartObstacleWork(LevelObject&) { return -1; }
    // Work on the object ended: true when the worker carries a yield home.
    virtual bool OnObstacleCleared(LevelObject&) { return false; }
    virtual void OnBuildingCompleted(LevelObject&) {}
    // A worker came home with the yield of that object.
    virtual void DeliverGoods(LevelObject&) {}
    virtual void OnWorkerReturned(LevelObject&) {}
    // Sends free workers to the queued commands they can serve.
    virtual void RunQueue() {}
    virtual bool HasAchievement(int /*index*/) const { return false; }
    virtual void AwardAchievement(int /*index*/) {}
    // A storage building was finished: every delivery brings that much more.
    virtual void AddDeliveryBonus(int /*amount*/) {}
    // The building that houses the workers of that type (0 ordinary).
    virtual void SetHouse(int /*workerType*/, LevelObject&) {}
    virtual LevelObject* GetHouse(int /*workerType*/) const { return nullptr; }
    virtual void ClearClickTarget() {}
    // How far towards the achievement the player is, 0..1.
    virtual void ReportAchievementProgress(int /*index*/, float /*fraction*/) {}

    static LevelControllerHooks& None();
};
