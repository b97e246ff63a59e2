#pragma once

#include "world/behaviour/job_hooks.h"

class Level;
class LevelBehaviour;
class LevelObject;

// The workers' jobs: each frame a worker with a path walks to its next
// node, works at the target of its final waypoint while the target's
// obstacle bar runs, cross-fades the target into its follow-ups, and walks
// its return path home, where it delivers what it carries. The controller
// and the level screen are reached through the level's seams.
class WorkerJobs : public JobHooks
{
public:
    WorkerJobs(Level& level, LevelBehaviour& behaviour);

    void UpdateWorker(LevelObject& worker, float frameTime) override;
    // Frame sounds of a worker at work.
    void OnAnimFrame(LevelObject& object, int frame, int count) override;

private:
    // The objects of one work step: the final waypoint w, its target T and
    // the follow-ups T2 and T3 linked behind it.
    struct Chain
    {
        LevelObject& worker;
        LevelObject& waypoint;
        LevelObject& target;
        LevelObject* next;
        LevelObject* last;
    };

    void ArriveHome(LevelObject& worker);
    void PostponeRespawn(const LevelObject& waypoint);
    void WorkStep(LevelObject& worker, LevelObject& waypoint);

    void StartWork(const Chain& chain);
    void Complete(const Chain& chain);
    void CompleteVisibility(const Chain& chain);
    void CompleteFollowUps(const Chain& chain);
    void MoveWaypointOn(const Chain& chain);
    void CompleteAnimation(const Chain& chain, bool carries);
    void EndFade(const Chain& chain, int remaining);
    void Upgrade(const Chain& chain, int remaining);
    void FinishUpgrade(const Chain& chain);
    void ApplyBuildingType(LevelObject& built, LevelObject& old);
    void SendNewWorker(const Chain& chain, int value);
    // Mini-games: a phase of hero walks runs; the hero stays at the
    // waypoint it reached, which becomes its node, and the walk counts.
    bool InHeroWalkPhase() const;
    void ReachWalkTarget(const Chain& chain);

    // Path = return path without the node the worker stands on; no longer at
    // work; the target's looping sound stops.
    void TurnBack(LevelObject& worker, LevelObject* target);
    void ObjectiveEffect(LevelObject& object);
    void ObjectiveDone(LevelObject& object);
    void Relink(LevelObject& waypoint, LevelObject& target);
    void ClearHoverOf(const LevelObject* object);

    Level& m_level;
    LevelBehaviour& m_behaviour;
};
