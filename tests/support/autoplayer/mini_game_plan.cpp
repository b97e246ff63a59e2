/*
 * Chooses what to click in the current mini-game phase and a point where the click reaches it.
 * PickMiniGameTarget looks either for a walker or for a waypoint whose linked object meets the
 * phase's condition in IsWanted. PlanMiniGameClick then tries points on the chosen object's box,
 * and HoveredAt repeats the game's hover search at each. A target covered at one point is tried at
 * the next; one covered at all of them gives no click.
 */
#include "tests/support/autoplayer/mini_game_plan.h"

#include "tests/support/autoplayer/click_point.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/minigame/mini_game_roles.h"
#include "world/objects/level_object.h"

namespace {

// The phases whose targets are workers themselves, not waypoints with a linked object.
bool IsWalkerPhase(int type)
{
    return type == minigame::kCreatures || type == minigame::kEagles;
}

// Where the hover looks: creatures walk in the workers list, eagles fly
// among the objects.
const ObjectList& HoverListOf(const Level& level, int type)
{
    return type == minigame::kCreatures ? level.workers : level.objects;
}

// Takes the first match in list order. An eagle must also have kFlagAtWork; a creature only has to
// be shown and not done.
LevelObject* PickWalker(const Level& level, int type)
{
    const ObjectList& list = HoverListOf(level, type);
    for (size_t i = 0; i < list.Size(); ++i) {
        LevelObject& walker = list[i];
        if (!walker.IsHidden() && walker.Is(ObjectClass::Worker) &&
            walker.subclass == minigame::kWalkerSubclass && !walker.Has(kFlagDone) &&
            (type == minigame::kCreatures || walker.Has(kFlagAtWork)))
            return &walker;
    }
    return nullptr;
}

// Attackers and pop-ups are done when the waypoint has the flag, berry bushes when the linked
// target has it. With a number of 0 or less the two numbered phases want nothing.
bool IsWanted(const LevelObject& waypoint, const LevelObject& target, int type, int number,
              bool heroIdle)
{
    const bool up = !target.IsHidden() && !waypoint.Has(kFlagDone);
    switch (type) {
    case minigame::kAttackers: return waypoint.subclass == 13 && up;
    // A negative fade direction rules out a pop-up that is not hidden yet.
    case minigame::kPopUps: return waypoint.subclass == 0 && up && target.fadeDirection >= 0;
    case minigame::kHeroWalks:
        return heroIdle && waypoint.subclass == 0 && target.Is(ObjectClass::Respawning) &&
               !target.Has(kFlagDone);
    case minigame::kHeroFetches:
        return heroIdle && number > 0 && target.Is(ObjectClass::Respawning) &&
               target.respawn[0] == number;
    case minigame::kNumberedTargets: return number > 0 && target.Has(kFlagPulsing);
    default: return false;
    }
}

// What the game's hover would take at the point, as it searches.
bool IsHoverable(const LevelObject& object, int type)
{
    // Looser than PickWalker: an eagle that is not at work still counts here, so it can cover the
    // one that is wanted.
    if (IsWalkerPhase(type))
        return object.Is(ObjectClass::Worker) && object.subclass == minigame::kWalkerSubclass &&
               !object.Has(kFlagDone);
    if (!object.Is(ObjectClass::Waypoint))
        return false;
    // In this phase a waypoint with no linked object, or with one that is done, lets the pointer
    // through to what lies below.
    return type != minigame::kHeroWalks ||
           (object.linkedObject && !object.linkedObject->Has(kFlagDone));
}

// A waypoint's target, when shown, takes the pointer for it.
bool Covers(const LevelObject& object, Vec2 point)
{
    if (object.HitTest(point, true))
        return true;
    const LevelObject* target = object.Is(ObjectClass::Waypoint) ? object.linkedObject : nullptr;
    return target && !target->IsHidden() && target->HitTest(point, true);
}

const LevelObject* HoveredAt(const Level& level, int type, Vec2 point)
{
    const ObjectList& list = HoverListOf(level, type);
    // Runs from the last object to the first, so the later one wins where two overlap. The index
    // is compared before it is decremented, which ends the loop after index 0 and skips an empty
    // list.
    for (size_t i = list.Size(); i-- > 0;) {
        const LevelObject& object = list[i];
        if (!object.IsHidden() && IsHoverable(object, type) && Covers(object, point))
            return &object;
    }
    return nullptr;
}

} // namespace

LevelObject* PickMiniGameTarget(Level& level)
{
    const int type = level.CurrentPhaseType();
    if (IsWalkerPhase(type))
        return PickWalker(level, type);
    const int number = level.Controller().GetPhaseTarget();
    const LevelObject* hero = level.Controller().FindHero();
    // A level without a hero counts as one with an idle hero.
    const bool heroIdle = !hero || !hero->Has(kFlagBusy);
    for (size_t i = 0; i < level.objects.Size(); ++i) {
        LevelObject& waypoint = level.objects[i];
        const LevelObject* target = waypoint.linkedObject;
        if (waypoint.Is(ObjectClass::Waypoint) && target &&
            IsWanted(waypoint, *target, type, number, heroIdle))
            return &waypoint;
    }
    return nullptr;
}

PlannedClick PlanMiniGameClick(Level& level)
{
    PlannedClick click;
    LevelObject* target = PickMiniGameTarget(level);
    const int type = level.CurrentPhaseType();
    const auto lands = [&](Vec2 at) { return HoveredAt(level, type, at) == target; };
    // The points lie on the waypoint's own box, even though Covers also accepts its linked target.
    // The click's target stays null unless a point was found.
    if (target && FindPointOn(*target, lands, click.point))
        click.target = target;
    return click;
}
