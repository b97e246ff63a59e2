/*
 * Turns clicks on waypoints into jobs for workers, and keeps a queue of those that cannot start
 * yet. OnMouseDown passes the hovered object to OnClick, which stores it in m_clickTarget, has
 * CheckCommand judge it, and then sends a worker, queues the waypoint or explains the refusal.
 * MaintainWorkers later runs the queue through the same OnClick. CheckCommand and DispatchWorker
 * read m_clickTarget instead of taking an argument, so it must be set before either is called.
 */
#include <algorithm>

#include "world/behaviour/level_behaviour.h"
#include "world/controller/level_controller.h"
#include "world/income/economy.h"
#include "world/income/game_sounds.h"
#include "world/jobs/job_support.h"
#include "world/jobs/worker_motion.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/level_end/level_end_sequence.h"
#include "world/objects/level_object.h"
#include "world/objects/worker_job.h"
#include "world/routes/reveal_reachable.h"
#include "world/routes/route_search.h"
#include "world/tables/object_desc.h"

namespace {

bool IsSpecialType(int type)
{
    return type >= 1 && type <= Level::kSpecialWorkerTypes;
}

} // namespace

// Clicks and queue entries are waypoints, while the work, costs and most flags belong to the
// linked object, so callers translate through here. Null or another class of object gives null.
LevelObject* LevelController::TargetOf(const LevelObject* waypoint) const
{
    if (!waypoint || !waypoint->Is(ObjectClass::Waypoint))
        return nullptr;
    return waypoint->linkedObject;
}

LevelObject* LevelController::FindFreeWorker(int workerType) const
{
    if (IsSpecialType(workerType)) {
        LevelObject* worker = m_level.GetSpecialWorker(workerType);
        return worker && !worker->Has(kFlagBusy) ? worker : nullptr;
    }
    if (workerType != 0)
        return nullptr;
    for (int i = 0; i < m_level.workerCount; ++i)
        if (LevelObject* worker = m_level.GetWorker(i); worker && !worker->Has(kFlagBusy))
            return worker;
    return nullptr;
}

int LevelController::CountFreeWorkers() const
{
    if (!m_level.IsNormalMode())
        return 0;
    int free = 0;
    for (int i = 0; i < m_level.workerCount; ++i)
        if (const LevelObject* worker = m_level.GetWorker(i); worker && !worker->Has(kFlagBusy))
            ++free;
    return free;
}

// Unlike CountFreeWorkers this goes through the whole workers list, not just the first
// workerCount, and outside normal mode it answers true.
bool LevelController::AllWorkersIdle() const
{
    if (!m_level.IsNormalMode())
        return true;
    for (size_t i = 0; i < m_level.workers.Size(); ++i)
        if (m_level.workers[i].Has(kFlagBusy))
            return false;
    return true;
}

int LevelController::CheckCommand()
{
    m_commandState = kNoFreeWorker;
    const LevelObject* target = TargetOf(m_clickTarget);
    if (!target || !target->description)
        return m_commandState;
    const ObjectDesc& desc = *target->description;
    // The first failing test names the reason, so a missing worker type is reported even when the
    // target is also unreachable. The range test must precede the shift; work 2 then needs the bit
    // of value 4 in workerTypes. Special workers may use kFlagSpecialReach in place of
    // kFlagPulsing. A free ordinary job is ready even with nobody at home if a returning worker
    // can take it.
    if (target->Has(kFlagAfterDestroy) && QuestObjectsLeft())
        m_commandState = kQuestObjectsLeft;
    else if (desc.work < 0 || desc.work > Level::kSpecialWorkerTypes ||
             (m_level.workerTypes & (1 << desc.work)) == 0)
        m_commandState = kNoWorkerType;
    else if (!target->Has(kFlagPulsing) && (desc.work == 0 || !target->Has(kFlagSpecialReach)))
        m_commandState = kUnreachable;
    else if (!m_economy || !m_economy->CanAfford(*target))
        m_commandState = kNoResources;
    else if (desc.work == 0 && m_economy->IsFree(*target) && FindReturningWorker(m_clickTarget))
        m_commandState = kReady;
    else if (FindFreeWorker(desc.work))
        m_commandState = kReady;
    return m_commandState;
}

// The caller must have checked worker.job and m_economy, as DispatchWorker does.
bool LevelController::SendFromHome(LevelObject& worker, LevelObject& waypoint, LevelObject& target,
                                   int workerType)
{
    WorkerJob& job = *worker.job;
    // Payment is tested last, so a missing route costs nothing, and after payment no step can
    // refuse the job.
    if (!FindRouteFromSpecial(m_level, workerType, &waypoint, job.path) || job.path.empty() ||
        !m_economy->PayCosts(target)) {
        job.path.clear();
        return false;
    }
    job.returnPath.assign(job.path.rbegin(), job.path.rend());
    StartTargetWork(target);
    // The path is stored with its start at the back: nodes 9, 4, 2 put the worker on 2, and the
    // return path becomes 2, 4, 9.
    worker.box.centre = m_level.GetNodePosition(job.path.back());
    StartWorkerWalk(worker);
    return true;
}

// A cost-less job of an ordinary worker goes to one walking home when it is
// as near; otherwise, or when its way cannot be found, to one from home.
bool LevelController::DispatchWorker()
{
    m_commandState = kNoFreeWorker;
    LevelObject* waypoint = m_clickTarget;
    LevelObject* target = TargetOf(waypoint);
    if (!target || !m_economy || !m_behaviour)
        return false;
    const int type = DescriptionOf(*target).work;
    if (type == 0 && m_economy->IsFree(*target)) {
        LevelObject* returning = FindReturningWorker(waypoint);
        // SendReturning may still fail, in which case the search goes on with a worker at home.
        if (returning && SendReturning(*returning, *waypoint, *target))
            return true;
    }
    LevelObject* worker = FindFreeWorker(type);
    if (!worker || !worker->job || !SendFromHome(*worker, *waypoint, *target, type))
        return false;
    OnWorkerSent(*worker);
    return true;
}

// Looks for a busy ordinary worker with no return path left and a single node to go, closer than
// one walk step. The distance is compared squared: with a step of 5, offsets 3 and 3 pass (18 <
// 25), but 3 and 4 do not (25).
bool LevelController::WorkerArrivesSoon() const
{
    if (!m_level.IsNormalMode())
        return false;
    const float step = GetWalkSpeed();
    for (int i = 0; i < m_level.workerCount; ++i) {
        const LevelObject* worker = m_level.GetWorker(i);
        if (!worker || !worker->job || !worker->Has(kFlagBusy) ||
            !worker->job->returnPath.empty() || worker->job->path.size() != 1)
            continue;
        const float dx = worker->job->destination.x - worker->box.centre.x;
        const float dy = worker->job->destination.y - worker->box.centre.y;
        if (dx * dx + dy * dy < step * step)
            return true;
    }
    return false;
}

LevelController::ClickResult LevelController::OnMouseDown()
{
    ++m_level.clicksCount;
    if (m_levelEnd) {
        m_levelEnd->OnMousePress();
        // Copied back so that the controller's clock follows the sequence after the press.
        m_stateTime = m_levelEnd->GetStateTime();
    } else if (m_stateTime > 0.0f && m_stateTime < LevelEndSequence::kDialogDelay) {
        m_stateTime = LevelEndSequence::kDialogDelay - 1.0f;
    }
    const LevelScreen& screen = m_level.Screen();
    // A menu pause swallows the press, unless the start text is showing; the click has been
    // counted by then.
    if (screen.IsPausedByMenu() && !screen.IsStartTextVisible()) {
        m_buttonDown = false;
        return {};
    }
    m_buttonDown = true;
    return m_hovered ? OnClick(m_hovered) : ClickResult{};
}

LevelController::ClickResult LevelController::OnClick(LevelObject* object)
{
    ClickResult result;
    // Birds come before the state test, so they can be clicked before the start and during the end
    // sequence too.
    if (object && object->Is(ObjectClass::Bird)) {
        OnBirdClick(*object);
        return result;
    }
    // m_stateTime is negative during play; EndPlay sets it to 0, and from then on waypoints ignore
    // clicks.
    if (!m_started || m_stateTime >= 0.0f || !object)
        return result;
    m_hovered = nullptr;
    if (m_level.mode == Level::kModeMiniGame)
        return OnMiniGameClick(*object);
    LevelObject* target = TargetOf(object);
    if (!target || target->Is(ObjectClass::Plain))
        return result;
    if (target->Has(kFlagAssigned) && target->linkedObject &&
        target->linkedObject->Is(ObjectClass::Respawning)) {
        if (!m_queue.Remove(*object))
            m_queue.Push(*object);
    }
    if (target->Has(kFlagAssigned) && !target->Has(kFlagDepleted))
        return result;
    m_clickTarget = object;
    CheckCommand();
    if (!target->Has(kFlagAssigned) && m_commandState == kReady) {
        // A ready state can still end in refusal, because the route search and the payment happen
        // only in DispatchWorker.
        result.outcome = DispatchWorker() ? ClickOutcome::Dispatched : ClickOutcome::Refused;
        return result;
    }
    bool mayQueue = true;
    const int type = DescriptionOf(*target).work;
    switch (m_commandState) {
    case kUnreachable: {
        result.pointer = FindBlockingObject(m_level, type, object);
        const bool building = result.pointer && result.pointer->Is(ObjectClass::Building);
        // An unreachable target may wait in the queue for its way to open, but not when a building
        // blocks it or the queue is full.
        if (!m_queue.HasRoom() || building) {
            mayQueue = false;
            result.messageKey = "path_blocked";
        }
        break;
    }
    case kNoResources:
        result.messageKey = "insuf_res";
        for (int r = 0; r < 3; ++r) {
            // A cost of 10 with 4 in stock records 6. Each short resource flashes, while the
            // pointer goes to the producer found for the earliest one.
            const int missing = DescriptionOf(*target).cost[r] - m_level.resources[r];
            if (missing <= 0)
                continue;
            result.missing[r] = missing;
            if (!result.pointer)
                result.pointer = FindProducerOf(r);
            m_level.Screen().FlashMissingResource(r);
        }
        break;
    case kNoWorkerType:
        result.messageKey = "no_free_worker_%02d";
        result.workerType = type;
        result.pointer = GetHouse(type);
        mayQueue = false;
        break;
    case kQuestObjectsLeft:
        result.messageKey = "no_quest_object";
        mayQueue = false;
        break;
    default:
        // With the queue full but a worker about to arrive, the click is held in m_parked and
        // RunQueue repeats it.
        if (!m_queue.HasRoom() && WorkerArrivesSoon() && !m_queue.Contains(*object)) {
            m_parked = object;
            result.outcome = ClickOutcome::Parked;
            return result;
        }
        if (!m_queue.HasRoom()) {
            result.messageKey = "no_free_workers";
            LevelObject* house = GetHouse(0);
            result.pointer = house && house->IsHidden() ? house : nullptr;
        }
        break;
    }
    // Leaves before the queue toggle below, so a waypoint already queued stays there.
    if (target->Has(kFlagAfterDestroy) && QuestObjectsLeft()) {
        result.outcome = ClickOutcome::Refused;
        return result;
    }
    // A second click withdraws a queued waypoint, even when mayQueue is false, and drops the
    // message prepared above.
    if (m_queue.Contains(*object)) {
        m_queue.Remove(*object);
        result.outcome = ClickOutcome::Dequeued;
        result.messageKey = nullptr;
        result.pointer = nullptr;
    } else if (mayQueue && m_queue.Push(*object))
        result.outcome = ClickOutcome::Queued;
    else
        result.outcome = ClickOutcome::Refused;
    return result;
}

// While the extra worker of bonus 3 is to leave, an idle worker leaves
// first; with none idle only the queue is walked.
void LevelController::RunQueue()
{
    const bool leaving = IsExtraWorkerLeaving();
    if (leaving && (FindFreeWorker(0) || m_queue.Empty()))
        return;
    LevelObject* previous = m_clickTarget;
    if (!leaving) {
        m_level.Screen().LayoutWorkerFaces(CountFreeWorkers());
        CheckIdleAchievement();
        if (LevelObject* parked = m_parked) {
            // Cleared before OnClick, which may park the same waypoint again; clearing afterwards
            // would lose it.
            m_parked = nullptr;
            m_clickTarget = parked;
            CheckCommand();
            OnClick(parked);
        }
    }
    for (size_t i = 0; i < m_queue.Size(); ++i) {
        LevelObject* waypoint = m_queue.At(i);
        LevelObject* target = TargetOf(waypoint);
        if (target && target->Has(kFlagDepleted))
            continue;
        if (!target || target->Has(kFlagAssigned) || target->Has(kFlagBusy)) {
            if (target && target->linkedObject && target->linkedObject->Is(ObjectClass::Respawning))
                continue;
            m_queue.Remove(*waypoint);
            // The next entry has moved into this place. At index 0 the unsigned value wraps and
            // ++i brings it back to 0.
            --i;
            continue;
        }
        m_clickTarget = waypoint;
        // An entry that is not ready keeps its place while later ones are tried, so a job further
        // back may start first. At most one queued job is started per call.
        if (CheckCommand() != kReady)
            continue;
        m_queue.Remove(*waypoint);
        OnClick(waypoint);
        break;
    }
    // The loop borrowed m_clickTarget, so the earlier target is put back unless it is dead, and
    // the state is worked out again to match it.
    m_clickTarget = previous && !previous->Has(kFlagDead) ? previous : nullptr;
    CheckCommand();
}

void LevelController::RevealReachableTargets()
{
    if (!m_behaviour)
        return;
    // Built once and kept; it captures this, so the controller must stay at the same address.
    if (!m_reveal)
        m_reveal = [this](LevelObject& object) { m_behaviour->Reveal(object); };
    RevealAllReachable(m_level, m_reveal);
}

void LevelController::MaintainWorkers()
{
    if (m_stateTime <= 0.0f) {
        RevealReachableTargets();
        CheckCommand();
    }
    // Comes before RunQueue, so that an idle worker can leave before the queue gives it a job.
    if (IsExtraWorkerLeaving() && FindFreeWorker(0))
        RemoveExtraWorker();
    // A non-empty queue is enough without an idle ordinary worker, since its entry may need a
    // special one.
    if (FindFreeWorker(0) || !m_queue.Empty() || m_parked)
        RunQueue();
}

void LevelController::SetSounds(GameSounds* sounds)
{
    // Null selects the default sounds, so OnBirdClick can use m_sounds without a test. Only the
    // pointer is kept, so the caller's object must outlive its use here.
    m_sounds = sounds ? sounds : &GameSounds::Audio();
}

void LevelController::UpdateFreeWorkerFlag()
{
    // Outside normal mode the flag keeps its last value, although CountFreeWorkers would return 0.
    if (m_level.IsNormalMode())
        m_freeWorker = CountFreeWorkers() > 0;
}
