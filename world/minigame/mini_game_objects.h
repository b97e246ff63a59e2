#pragma once

#include <vector>

#include "world/behaviour/job_hooks.h"

class Level;
class LevelBehaviour;
class LevelObject;
struct MiniGamePhase;

// What the objects of a mini-game level do each frame: spawners release
// creatures that walk to the hero, pop-up targets come and go, attackers
// strike at the hero, launchers send eagles along one of their branches,
// and the hero walks in the phases that need it. Workers' walks and frame
// reports go to the worker jobs given.
class MiniGameObjects : public JobHooks
{
public:
    MiniGameObjects(Level& level, LevelBehaviour& behaviour, JobHooks& workers);

    void UpdateWorker(LevelObject& worker, float frameTime) override;
    void UpdateMiniGame(LevelObject& object, float frameTime) override;
    void OnHeroArrived(LevelObject& hero) override;
    void OnAnimFrame(LevelObject& object, int frame, int count) override;

private:
    // Walkers.
    void StepCreature(LevelObject& creature, const MiniGamePhase& phase, float frameTime);
    void StepEagle(LevelObject& eagle, const MiniGamePhase& phase, float frameTime);
    void EndEagle(LevelObject& eagle);
    void PassEagleNode(LevelObject& eagle);

    // Waypoints and what they link to.
    void StepAttacker(LevelObject& waypoint, LevelObject& attacker, const MiniGamePhase& phase,
                      float frameTime);
    void StepPopUp(LevelObject& waypoint, LevelObject& target, const MiniGamePhase& phase,
                   float frameTime);
    void StepSpawner(LevelObject& waypoint, LevelObject& creatureTemplate, MiniGamePhase& phase,
                     float frameTime);
    void LaunchEagle(LevelObject& waypoint);
    bool FindEagleRoute(LevelObject& waypoint, int branch, std::vector<int>& path);

    // Visibility with the particle effect; objects with flag j and an
    // animation keep theirs.
    void Show(LevelObject& object);
    void Hide(LevelObject& object);
    void ShowFadingIn(LevelObject& object);
    void FadeOutFast(LevelObject& object);

    Level& m_level;
    LevelBehaviour& m_behaviour;
    JobHooks& m_workers;
};
