/*
 * Runs the upgrade of a building while a worker's bar counts down, and brings in the worker a
 * finished house provides. Upgrade is called with the milliseconds remaining and starts each stage
 * once, using the busy flags of the site and the new building as marks that their stage has begun.
 * At zero, FinishUpgrade swaps the income, applies the type's effect, clears those marks and sends
 * the worker back. SendNewWorker instead takes a worker from the level and gives it a path,
 * direction and walking phase based on the builder's.
 */
#include <algorithm>

#include "engine/audio/audio.h"
#include "world/behaviour/level_behaviour.h"
#include "world/jobs/job_support.h"
#include "world/jobs/worker_jobs.h"
#include "world/jobs/worker_motion.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"
#include "world/routes/route_search.h"
#include "world/tables/object_desc.h"

namespace {

constexpr float kSiteFadeFrom = 2000.0f; // the old building stays opaque for 725 of it
constexpr int kNewWorkerPhase = 6;       // frames a new worker walks out of step

bool IsSpecialType(int value)
{
    return value >= 1 && value <= Level::kSpecialWorkerTypes;
}

} // namespace

// T a building, T2 its building site, T3 the building it becomes. The site
// shows from one second into the work, the new building fades in over the
// last fade time, and the upgrade is done when the bar ends.
void WorkerJobs::Upgrade(const Chain& chain, int remaining)
{
    LevelObject& target = chain.target;
    LevelObject* site = chain.next;
    LevelObject* built = chain.last;
    if (!site || !built) {
        // A building with nothing to become: the work ends without change.
        if (remaining == 0) {
            // Both marks are cleared so that the building doesn't stay reserved after work that
            // changed nothing.
            target.flags &= ~(kFlagBusy | kFlagFinishing);
            TurnBack(chain.worker, &target);
            chain.worker.SetWorkerAnim(0);
            // Must follow the change of animation, since the number of frames per direction
            // depends on it.
            UpdateDirectionFrames(chain.worker);
        }
        return;
    }
    if (remaining == 0) {
        FinishUpgrade(chain);
        return;
    }
    // The busy flag makes this run once: the first frame below fadeTime starts the fade, and later
    // frames go past it. It is cleared again in FinishUpgrade.
    if (remaining < built->fadeTime && !built->Has(kFlagBusy)) {
        m_behaviour.SetActive(target, false);
        m_behaviour.SetActive(*built, true);
        built->flags |= kFlagBusy;
        m_behaviour.StartFade(*built, 1, 0.0f);
        m_behaviour.StartFade(*site, -1, 0.0f);
        m_level.Screen().FadeObstacleBar(target.id);
        m_level.PlayEffect("build", built->box.centre);
        if (g_audio)
            g_audio->PlaySound(built->Has(kFlagQuest) ? "objective" : "upgrade_complete");
        return;
    }
    // A work time of 10 seconds gives 9000, so the site appears once less than 9000 ms remain.
    const float siteAt = (DescriptionOf(target).time - 1.0f) * 1000.0f;
    if (static_cast<float>(remaining) < siteAt && !site->Has(kFlagBusy)) {
        site->flags |= kFlagBusy;
        m_behaviour.SetActive(*site, true);
        m_behaviour.StartFade(*site, 1, 0.0f);
        m_behaviour.StartFade(target, -1, kSiteFadeFrom);
        return;
    }
    EndFade(chain, remaining);
}

void WorkerJobs::FinishUpgrade(const Chain& chain)
{
    LevelObject& target = chain.target;
    LevelObject& site = *chain.next;
    LevelObject& built = *chain.last;
    const ObjectDesc& oldDesc = DescriptionOf(target);
    const ObjectDesc& newDesc = DescriptionOf(built);
    for (int r = 0; r < Level::kResources; ++r) {
        const auto i = static_cast<size_t>(r);
        // The old building's income is already in the total, so just the difference is added:
        // going from 2 to 5 adds 3.
        m_level.income[i] += newDesc.income[r] - oldDesc.income[r];
        m_level.Screen().ShowIncome(r, m_level.income[i]);
    }
    ApplyBuildingType(built, target);
    m_behaviour.SetActive(target, false);
    m_behaviour.SetActive(site, false);
    m_behaviour.TriggerDialog(target, 3);
    m_behaviour.TriggerDialog(built, 3);
    // Needed even though the fade stage activates it too: that stage doesn't run if the remaining
    // time goes from fadeTime or more straight to zero.
    m_behaviour.SetActive(built, true);
    built.flags &= ~kFlagBusy;
    ClearHoverOf(&site);
    // A quest building settles its objective here; one without a quest just gives up its attached
    // effect.
    if (built.Has(kFlagQuest)) {
        m_behaviour.ClearQuestFlag(built);
        ObjectiveEffect(built);
        --m_level.questObjectCount;
    } else {
        built.flags &= ~kFlagHasEffect;
        m_behaviour.ReleaseEffectItem(std::move(built.attachedEffect));
    }
    Relink(chain.waypoint, built);
    TurnBack(chain.worker, &target);
    chain.worker.SetWorkerAnim(0);
    UpdateDirectionFrames(chain.worker);
}

void WorkerJobs::ApplyBuildingType(LevelObject& built, LevelObject& old)
{
    const ObjectDesc& desc = DescriptionOf(built);
    // The old building's value is already counted in the level, so storage, workers and speed take
    // the difference: an upgrade from 20 to 35 adds 15. Special types use the new value itself.
    const int change = desc.value - DescriptionOf(old).value;
    LevelControllerHooks& controller = m_level.Controller();
    switch (desc.type) {
    case 1:
        m_level.storage += change;
        // One per upgrade, whatever the change in value.
        controller.AddDeliveryBonus(1);
        controller.ClearHover();
        break;
    case 2:
        m_level.workerCount = std::min(m_level.workerCount + change, Level::kOrdinaryWorkers);
        controller.SetHouse(0, built);
        controller.RunQueue();
        break;
    case 4: m_level.runSpeed += static_cast<float>(change); break;
    case 5:
        if (IsSpecialType(desc.value))
            m_level.workerTypes |= static_cast<int>(1u << static_cast<unsigned>(desc.value));
        break;
    default: break;
    }
}

// A finished house: ordinary worker (value 0, up to six) or the special
// worker of type 1-5 joins and walks home from the house.
void WorkerJobs::SendNewWorker(const Chain& chain, int value)
{
    LevelObject* recruit = nullptr;
    if (IsSpecialType(value)) {
        recruit = m_level.GetSpecialWorker(value);
        m_level.workerTypes |= static_cast<int>(1u << static_cast<unsigned>(value));
    } else if (value == 0 && m_level.workerCount < Level::kOrdinaryWorkers) {
        // The old count is the index of the next worker: with 3 workers, number 3 is fetched and
        // the count becomes 4.
        recruit = m_level.GetWorker(m_level.workerCount);
        ++m_level.workerCount;
        ++m_level.workersFree;
    }
    // Leaves after the counts and type bits are updated, so they stand even when nobody can be
    // sent.
    if (!recruit || !recruit->job || recruit == &chain.worker)
        return;
    LevelObject& worker = chain.worker;
    WorkerJob& job = *recruit->job;
    if (recruit->animation)
        recruit->animation->timer = 0.0f;
    // Ordinary workers share the builder's way home; a special worker takes
    // the way to its own home node.
    if (value != 0 && FindRouteFromSpecial(m_level, value, &chain.waypoint, job.returnPath)) {
        // Paths are walked from the back, so reversing the route makes its first entry the next
        // node.
        job.path.assign(job.returnPath.rbegin(), job.returnPath.rend());
        job.returnPath.clear();
    } else {
        // Also the fallback for a special worker when no route is found. It copies the builder's
        // path as it is at this moment.
        job.path = worker.job->path;
    }
    recruit->box.centre = chain.target.box.centre;
    // UpdateWorker steers by the destination, so it must match the back of the new path before the
    // first step.
    if (!job.path.empty())
        job.destination = m_level.GetNodePosition(job.path.back());
    m_behaviour.SetActive(*recruit, true);
    recruit->flags |= kFlagBusy;
    recruit->SetWorkerAnim(0);
    // Half a turn from the builder's direction: 6 becomes 10 % 8 = 2.
    job.direction = PositiveModulo(worker.job->direction + 4, 8);
    const ObjectAnimation* own = worker.animation.get();
    if (own && recruit->animation) {
        // An empty range is read as the 16 frames before its start, so that there is a span to
        // step through.
        const int first = own->firstFrame == own->endFrame ? own->firstFrame - 16 : own->firstFrame;
        const int span = own->endFrame - first;
        // With frames 32 to 47 and the builder on 45, 51 % 16 = 3 puts the recruit on 35.
        // UpdateDirectionFrames then moves that phase into the recruit's own direction.
        recruit->animation->currentFrame =
            span > 0 ? first + PositiveModulo(own->currentFrame + kNewWorkerPhase, span) : first;
        UpdateDirectionFrames(*recruit);
    }
}
