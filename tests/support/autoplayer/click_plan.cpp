/*
 * Chooses the next click for the autoplayer from the state of the level. PlanNextClick first adds
 * up what the quest still needs, then ranks the object behind each waypoint by how far it helps.
 * Targets that can be worked on now compete by rank and, within a rank, by the estimated time of
 * the trip; a wanted target that is blocked puts its obstacle forward instead. The winner is then
 * turned into a point that the game's hit test gives to that very waypoint. Nothing is remembered
 * between calls, so each plan follows the level as it stands.
 */
#include "tests/support/autoplayer/click_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tests/support/autoplayer/click_point.h"
#include "tests/support/autoplayer/mini_game_plan.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/objects/level_object.h"
#include "world/routes/route_search.h"
#include "world/tables/object_desc.h"

namespace {

constexpr int kResources = 3;
// Upper limit on the stages followed from one object, which keeps the walk finite even if the
// links ran in a circle.
constexpr int kChainSteps = 8;
constexpr int kWorkerHouse = 2;
constexpr int kSpecialHouse = 5;

// Ranks of a ready target; higher first.
enum Rank
{
    kRankNone = 0,
    kRankMoreWorkers = 1,
    kRankMissingResource = 2,
    kRankOpensWay = 3,
    kRankQuest = 4,
};

// The best target so far. Its rank starts at kRankNone, so the first target with a real rank
// replaces it whatever its time.
struct Candidate
{
    LevelObject* waypoint = nullptr;
    int rank = kRankNone;
    float seconds = 0.0f;
};

int WorkType(const LevelObject& target)
{
    // 0 stands for the ordinary workers, 1 and up for a special type.
    return target.description ? target.description->work : 0;
}

bool HasFreeWorker(const Level& level, int type)
{
    // Each special type has a single worker; type 0 falls through to the pool of ordinary ones,
    // where one free worker is enough.
    if (type >= 1 && type <= Level::kSpecialWorkerTypes) {
        const LevelObject* worker = level.GetSpecialWorker(type);
        return worker && !worker->Has(kFlagBusy);
    }
    for (int i = 0; i < level.workerCount; ++i)
        if (const LevelObject* worker = level.GetWorker(i); worker && !worker->Has(kFlagBusy))
            return true;
    return false;
}

bool CanAfford(const Level& level, const ObjectDesc& desc)
{
    for (int r = 0; r < kResources; ++r)
        if (desc.cost[r] > level.resources[r])
            return false;
    return true;
}

bool IsOpen(const LevelObject& target)
{
    // Any of these flags rules the target out for now: it is gone, used up, finished or already
    // being worked on.
    return !target.IsHidden() && !target.Has(kFlagDead) && !target.Has(kFlagAssigned) &&
           !target.Has(kFlagDepleted) && !target.Has(kFlagBusy) && !target.Has(kFlagDone);
}

bool QuestObjectsLeft(const Level& level)
{
    const std::array<int, 2> quest = level.Controller().GetQuestObjects();
    return quest[0] > quest[1];
}

// What the controller checks before it sends a worker.
bool IsReady(const Level& level, const LevelObject& target)
{
    if (!target.description || !IsOpen(target))
        return false;
    const int type = WorkType(target);
    // Such a target has to wait until the quest's object counters have met.
    if (target.Has(kFlagAfterDestroy) && QuestObjectsLeft(level))
        return false;
    // The range is checked before the shift. workerTypes has one bit for each type, bit 0 for
    // ordinary workers: type 2 needs the bit of value 4.
    if (type < 0 || type > Level::kSpecialWorkerTypes || (level.workerTypes & (1 << type)) == 0)
        return false;
    // A target that does not pulse is ready only for a special worker, and only with
    // kFlagSpecialReach set.
    if (!target.Has(kFlagPulsing) && (type == 0 || !target.Has(kFlagSpecialReach)))
        return false;
    return CanAfford(level, *target.description) && HasFreeWorker(level, type);
}

// The object itself or a later building stage carries a quest flag.
bool LeadsToQuest(const LevelObject& target)
{
    // Flags are tested before the class, so an object that is no building still counts by its own
    // flags; only buildings are followed to the next stage.
    const LevelObject* stage = &target;
    for (int step = 0; stage && step < kChainSteps; ++step) {
        if (stage->Has(kFlagQuest) || stage->Has(kFlagDestroyQuest))
            return true;
        if (!stage->Is(ObjectClass::Building))
            return false;
        stage = stage->linkedObject;
    }
    return false;
}

bool IsResource(const LevelObject& target)
{
    return target.Is(ObjectClass::Respawning) && target.CanRespawn();
}

bool IsHouse(const LevelObject& target, int type)
{
    return target.Is(ObjectClass::Building) && target.description &&
           target.description->type == type;
}

struct Needs
{
    std::array<int, kResources> missing{}; // still to gather
    uint32_t workerTypes = 0;              // special types quest targets ask for
};

Needs FindNeeds(const Level& level)
{
    Needs needs;
    // What has been delivered so far, subtracted below from what the quest asks for.
    const std::array<int, 3> counters = level.Controller().GetQuestResourceCounters();
    std::array<int, kResources> costs{};
    for (size_t i = 0; i < level.objects.Size(); ++i) {
        const LevelObject& waypoint = level.objects[i];
        const LevelObject* target = waypoint.linkedObject;
        if (!waypoint.Is(ObjectClass::Waypoint) || !target || !target->description ||
            !IsOpen(*target) || !LeadsToQuest(*target))
            continue;
        // Every stage still to build up to the quest object.
        for (const LevelObject* stage = target; stage && stage->description;
             stage = stage->Is(ObjectClass::Building) ? stage->linkedObject : nullptr) {
            for (int r = 0; r < kResources; ++r)
                costs[r] += stage->description->cost[r];
            // Bit 0 is set by ordinary work; RankOf asks only for the bits from 1 up.
            needs.workerTypes |= 1u << stage->description->work;
            if (stage->Has(kFlagQuest))
                break;
        }
    }
    for (int r = 0; r < kResources; ++r) {
        // If 10 are asked for and 4 delivered, 6 are left to deliver; if the stages cost 15 and 12
        // are in stock, 3 are left to pay. The larger number, 6, is what is missing, and a surplus
        // counts as 0.
        const int toDeliver = level.questRes[r] > 0 ? level.questRes[r] - counters[r] : 0;
        const int toPay = costs[r] - level.resources[r];
        needs.missing[r] = std::max(std::max(toDeliver, toPay), 0);
    }
    return needs;
}

float RouteSeconds(Level& level, LevelObject& waypoint, const LevelObject& target)
{
    std::vector<int> route;
    // A target without a route stays a candidate, but the long time puts it behind those of its
    // rank that can be reached.
    if (!FindRouteFromSpecial(level, WorkType(target), &waypoint, route) || route.empty())
        return 1000.0f;
    float length = 0.0f;
    for (size_t i = 1; i < route.size(); ++i) {
        const Vec2 a = level.GetNodePosition(route[i - 1]);
        const Vec2 b = level.GetNodePosition(route[i]);
        length += std::hypot(b.x - a.x, b.y - a.y);
    }
    // Map units per 10 ms; there and back.
    const float speed = std::max(level.Controller().GetWalkSpeed(), 0.1f) * 100.0f;
    // At a walk speed of 1.5 a worker covers 150 units a second, so a route of 300 units costs 600
    // / 150 = 4 s plus the work time. The lower limit on the speed keeps the division from failing
    // when it is 0.
    return 2.0f * length / speed + std::fabs(target.description->time);
}

int RankOf(const Level& level, const LevelObject& target, const Needs& needs)
{
    // The tests run from the highest rank down and the first that fits decides. The target must
    // have a description; callers see to that.
    if (LeadsToQuest(target))
        return kRankQuest;
    // A special house ranks with the quest itself when its value names a worker type that quest
    // targets ask for and the level does not have yet.
    if (IsHouse(target, kSpecialHouse) && target.description->value >= 1 &&
        target.description->value <= Level::kSpecialWorkerTypes &&
        (needs.workerTypes & (1u << target.description->value)) != 0 &&
        (level.workerTypes & (1 << target.description->value)) == 0)
        return kRankQuest;
    // One missing resource among the target's income is enough, however little it brings.
    if (IsResource(target))
        for (int r = 0; r < kResources; ++r)
            if (target.description->income[r] > 0 && needs.missing[r] > 0)
                return kRankMissingResource;
    // More ordinary workers are worth a click only until the level's full number is reached.
    if (IsHouse(target, kWorkerHouse) && level.workerCount < Level::kOrdinaryWorkers)
        return kRankMoreWorkers;
    return kRankNone;
}

LevelObject* WaypointOf(const Level& level, const LevelObject* target)
{
    // A null target ends the search at once, so the result of a search for obstacles can be passed
    // in as it is.
    for (size_t i = 0; target && i < level.objects.Size(); ++i)
        if (level.objects[i].Is(ObjectClass::Waypoint) && level.objects[i].linkedObject == target)
            return &level.objects[i];
    return nullptr;
}

// The waypoint the game's hit test gives for the point: the first one whose
// box or whose target's box holds it.
const LevelObject* WaypointHitAt(const Level& level, Vec2 point)
{
    const bool miniGame = level.mode == Level::kModeMiniGame;
    for (size_t i = 0; i < level.objects.Size(); ++i) {
        const LevelObject& object = level.objects[i];
        if (object.Is(ObjectClass::Waypoint) && object.linkedObject &&
            (object.HitTest(point, miniGame) || object.linkedObject->HitTest(point, miniGame)))
            return &object;
    }
    return nullptr;
}

// A point on the target (or its waypoint) that the hit test gives to this
// waypoint.
bool FindClickPoint(const Level& level, const LevelObject& waypoint, Vec2& point)
{
    // Where boxes overlap, the first waypoint in the list takes the click, so lying inside the
    // target's box is not enough: the point must come back as this waypoint.
    const auto lands = [&](Vec2 at) { return WaypointHitAt(level, at) == &waypoint; };
    return FindPointOn(*waypoint.linkedObject, lands, point) || FindPointOn(waypoint, lands, point);
}

void Consider(Level& level, LevelObject& waypoint, int rank, Candidate& best)
{
    const LevelObject& target = *waypoint.linkedObject;
    const float seconds = RouteSeconds(level, waypoint, target);
    // Time decides only between equal ranks: a quest target 60 s away beats a resource 5 s away.
    // On a full tie the earlier object stays.
    if (rank > best.rank || (rank == best.rank && seconds < best.seconds))
        best = {&waypoint, rank, seconds};
}

} // namespace

PlannedClick PlanNextClick(Level& level)
{
    if (level.mode == Level::kModeMiniGame)
        return PlanMiniGameClick(level);
    // Modes other than the normal one and the mini-game get no click; the empty plan has no
    // target.
    if (!level.IsNormalMode())
        return {};
    const Needs needs = FindNeeds(level);
    Candidate best;
    for (size_t i = 0; i < level.objects.Size(); ++i) {
        LevelObject& waypoint = level.objects[i];
        LevelObject* target = waypoint.linkedObject;
        if (!waypoint.Is(ObjectClass::Waypoint) || !target || !target->description)
            continue;
        // Ranked before it is tested for readiness, because a wanted target that is not ready can
        // still lead to its obstacle.
        int rank = RankOf(level, *target, needs);
        if (rank == kRankNone)
            continue;
        if (IsReady(level, *target)) {
            Consider(level, waypoint, rank, best);
            continue;
        }
        // A wanted target behind an obstacle: the obstacle comes first.
        if (!IsOpen(*target) || target->Has(kFlagPulsing) || rank < kRankMissingResource)
            continue;
        // Only targets that are open, do not pulse and rank as a missing resource or higher come
        // this far. One that pulses but lacks resources or a free worker is left to wait.
        LevelObject* blocker = FindBlockingObject(level, WorkType(*target), &waypoint);
        LevelObject* blockerWaypoint = WaypointOf(level, blocker);
        // The obstacle takes its target's rank, but at most kRankOpensWay: one before a quest
        // target gets 3, behind quest targets that are ready, and one before a resource gets 2. A
        // null obstacle has no waypoint and is not dereferenced.
        if (blockerWaypoint && IsReady(level, *blocker))
            Consider(level, *blockerWaypoint, std::min(rank, int{kRankOpensWay}), best);
    }
    PlannedClick click;
    // When no point lands on the chosen waypoint the target stays null and the caller clicks
    // nothing; the second best is not tried.
    if (best.waypoint && FindClickPoint(level, *best.waypoint, click.point))
        click.target = best.waypoint;
    return click;
}
