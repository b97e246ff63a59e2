/*
 * Routes each object of a mini-game level to the step that fits its class, its subclass and the
 * current phase's type. UpdateMiniGame handles one object per call: walkers and the hero are
 * updated as workers, while waypoints drive the object they are linked to. Worker updates and
 * frame reports pass straight through to the worker jobs. The show, hide and fade helpers wrap the
 * level behaviour for the step methods.
 */
#include "world/minigame/mini_game_objects.h"
#include "world/minigame/mini_game_roles.h"

#include "world/behaviour/level_behaviour.h"
#include "world/jobs/worker_motion.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/objects/level_object.h"

namespace {

using minigame::kAttackers;
using minigame::kCreatures;
using minigame::kEagles;
using minigame::kHeroFetches;
using minigame::kHeroSubclass;
using minigame::kHeroWalks;
using minigame::kPopUps;
using minigame::kWalkerSubclass;

enum WaypointRole
{
    kPopUpSpot = 0,
    kSpawner = 1,
    kLauncher = 13, // also the attackers' spots
};

bool IsWorkerOf(const LevelObject& object, int subclass)
{
    return object.Is(ObjectClass::Worker) && object.subclass == subclass;
}

} // namespace

MiniGameObjects::MiniGameObjects(Level& level, LevelBehaviour& behaviour, JobHooks& workers)
    : m_level(level), m_behaviour(behaviour), m_workers(workers)
{}

void MiniGameObjects::UpdateWorker(LevelObject& worker, float frameTime)
{
    m_workers.UpdateWorker(worker, frameTime);
}

void MiniGameObjects::OnAnimFrame(LevelObject& object, int frame, int count)
{
    m_workers.OnAnimFrame(object, frame, count);
}

void MiniGameObjects::UpdateMiniGame(LevelObject& object, float frameTime)
{
    MiniGamePhase* phase = m_level.CurrentPhase();
    // -1 matches no phase type, so the branches that dereference phase are reached only when there
    // is one.
    const int type = phase ? phase->type : -1;
    if (IsWorkerOf(object, kWalkerSubclass) && type == kCreatures) {
        StepCreature(object, *phase, frameTime);
        return;
    }
    if (IsWorkerOf(object, kHeroSubclass)) {
        // In the other phases, or without a phase, the hero skips the worker update and just has
        // its direction frames refreshed.
        if (type == kHeroWalks || type == kHeroFetches)
            m_workers.UpdateWorker(object, frameTime);
        else
            UpdateDirectionFrames(object);
        return;
    }
    if (IsWorkerOf(object, kWalkerSubclass) && type == kEagles) {
        StepEagle(object, *phase, frameTime);
        return;
    }
    // Walkers that matched no phase above drop out here too, as they are not waypoints.
    LevelObject* linked = object.linkedObject;
    if (!object.Is(ObjectClass::Waypoint) || !linked)
        return;
    // Subclass 13 serves two phases, so the phase type decides. A busy launcher is skipped:
    // LaunchEagle sets that flag and EndEagle clears it, so the next eagle waits for the last one
    // to end.
    if (type == kAttackers && object.subclass == kLauncher)
        StepAttacker(object, *linked, *phase, frameTime);
    else if (type == kPopUps && object.subclass == kPopUpSpot)
        StepPopUp(object, *linked, *phase, frameTime);
    else if (type == kCreatures && object.subclass == kSpawner)
        StepSpawner(object, *linked, *phase, frameTime);
    else if (type == kEagles && object.subclass == kLauncher && !object.Has(kFlagBusy))
        LaunchEagle(object);
}

void MiniGameObjects::OnHeroArrived(LevelObject& hero)
{
    hero.SetWorkerAnim(1);
    if (hero.job) {
        if (const MiniGamePhase* phase = m_level.CurrentPhase())
            hero.job->direction = phase->angle;
    }
    // Link 0 means the hero walked to no object, so there is no hit to report.
    if (hero.objLink == 0)
        return;
    LevelObject* reached = m_level.FindObject(hero.objLink);
    if (!reached)
        return;
    m_behaviour.StartFade(*reached, 1, 0.0f);
    Show(*reached);
    // With target 3, an object whose first respawn value is 3 reports true and one with 2 reports
    // false.
    const int target = m_level.Controller().GetPhaseTarget();
    m_level.Controller().OnPhaseHit(reached->respawn[0] == target);
}

void MiniGameObjects::Show(LevelObject& object)
{
    m_behaviour.SetActive(object, true);
}

void MiniGameObjects::Hide(LevelObject& object)
{
    m_behaviour.SetActive(object, false);
}

// The sign of the fade gives its direction: StepPopUp reads a positive one as a target coming into
// view.
void MiniGameObjects::ShowFadingIn(LevelObject& object)
{
    Show(object);
    m_behaviour.StartFade(object, 2, 0.0f);
}

// Only starts the fade; StepCreature and StepPopUp wait for fadeDirection to be 0 before they end
// or hide the object.
void MiniGameObjects::FadeOutFast(LevelObject& object)
{
    m_behaviour.StartFade(object, -2, 0.0f);
}
