/*
 * Moves workers along their paths and hands over to the work or the homecoming at the end. A path
 * is a stack of node indices whose back is the next node, and the job's destination must be
 * refreshed whenever that back changes. The subclass of the final waypoint decides what happens
 * there: zero means work, anything else means home. TurnBack makes the return path the current
 * one, so the same walking code brings the worker home, where ArriveHome delivers the object in
 * objLink.
 */
#include <cmath>
#include <cstdio>

#include "engine/audio/audio.h"
#include "engine/math/random.h"
#include "world/behaviour/level_behaviour.h"
#include "world/jobs/worker_jobs.h"
#include "world/jobs/worker_motion.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/objects/level_object.h"
#include "world/tables/sound_desc.h"

namespace {

constexpr float kNodeRadius = 1.0f;
constexpr int kRespawnDelay = 1500; // ms, plus up to as much again
constexpr int kHeroSubclass = 1;    // the hero of a mini-game

LevelObject* WaypointOfNode(const Level& level, int index)
{
    // An index outside the node list is treated like a node whose waypoint is gone.
    if (index < 0 || static_cast<size_t>(index) >= level.pathNodes.size())
        return nullptr;
    return level.pathNodes[static_cast<size_t>(index)]->waypoint;
}

} // namespace

WorkerJobs::WorkerJobs(Level& level, LevelBehaviour& behaviour)
    : m_level(level), m_behaviour(behaviour)
{}

void WorkerJobs::UpdateWorker(LevelObject& worker, float frameTime)
{
    WorkerJob* job = worker.job.get();
    if (!job || job->path.empty())
        return;
    LevelControllerHooks& controller = m_level.Controller();
    // During the ending, a negative start time delays the worker: it stays invisible while the
    // time counts up. From -500 with frames of 16 ms that takes 32 frames.
    if (controller.IsLevelEnding() && worker.startTime < 0) {
        worker.startTime += static_cast<int>(frameTime);
        worker.box.SetAlpha(0);
        return;
    }
    worker.box.SetAlpha(255);

    LevelObject* waypoint = WaypointOfNode(m_level, job->path.back());
    const bool final = job->path.size() == 1;
    if (!waypoint) {
        // A node whose waypoint is gone: passed over, or the end of the way.
        if (!final)
            job->path.pop_back();
        else if (!job->returnPath.empty())
            TurnBack(worker, nullptr);
        else
            ArriveHome(worker);
        if (!job->path.empty())
            job->destination = m_level.GetNodePosition(job->path.back());
        return;
    }
    const bool plain = waypoint->subclass == 0;

    const Vec2 d{job->destination.x - worker.box.centre.x,
                 job->destination.y - worker.box.centre.y};
    const float dist = std::hypot(d.x, d.y);
    const float factor = controller.GetStateTime() >= 0.0f ? 2.0f : 1.0f;
    // A walk speed of 10 and a frame of 16 ms give 1.6 map units, or 3.2 once the state time is
    // zero or more.
    const float step = controller.GetWalkSpeed() * frameTime * factor * 0.01f;
    const Vec2 half = waypoint->box.halfSize;
    // Work starts at a distance that grows with the waypoint's box: half sizes 30 and 40 give 0.6
    // * 50 = 30. Other nodes must be reached within 1 unit.
    const float radius =
        final && plain ? 0.6f * std::sqrt(half.x * half.x + half.y * half.y) : kNodeRadius;

    // The worker holds still until its animation reaches the last frame, then returns to animation
    // 0 and walks on from the next update.
    if (worker.Has(kFlagShownAtEnd)) {
        const ObjectAnimation* animation = worker.animation.get();
        if (animation && animation->currentFrame < animation->EndFrame() - 1)
            return;
        worker.flags &= ~kFlagShownAtEnd;
        worker.SetWorkerAnim(0);
        UpdateDirectionFrames(worker);
        return;
    }
    // A worker at work neither turns nor moves, so each update goes past the walking part and on
    // to its work step.
    const bool atWork = worker.Has(kFlagAtWork);
    if (!atWork)
        FaceDirection(worker, d);
    // The arrival test does not depend on the facing: a worker without an
    // animation never turns and still arrives.
    if (!atWork && dist >= radius + step) {
        // The distance can be zero here when radius and step are both zero; dividing by it would
        // spoil the position.
        if (dist > 0.0f) {
            worker.box.centre.x += d.x / dist * step;
            worker.box.centre.y += d.y / dist * step;
        }
        return;
    }

    // At a work target the worker stays where it stopped, outside the node's centre, and the
    // destination follows it. Elsewhere it snaps to the node, so small errors don't add up along
    // the path.
    if (final && plain)
        job->destination = worker.box.centre;
    else
        worker.box.centre = job->destination;

    if (!final) {
        PostponeRespawn(*waypoint);
        job->path.pop_back();
        char effect[16];
        std::snprintf(effect, sizeof effect, "step_%02d", static_cast<int>(worker.subclass));
        m_level.PlayGroundEffect(effect, worker.box.centre);
    } else if (!plain) {
        ArriveHome(worker);
    } else {
        WorkStep(worker, *waypoint);
    }
    // Read again because the path may have been shortened, replaced by the way back or emptied
    // above.
    if (!job->path.empty())
        job->destination = m_level.GetNodePosition(job->path.back());
}

void WorkerJobs::PostponeRespawn(const LevelObject& waypoint)
{
    LevelObject* resource = waypoint.linkedObject;
    if (!resource || !resource->Is(ObjectClass::Respawning))
        return;
    // A respawn that is already due is put off while a worker passes. At game time 60000, a random
    // part of 700 moves it to 62200.
    if (resource->respTime > 0 && resource->respTime <= m_level.gameTime)
        resource->respTime = m_level.gameTime + kRespawnDelay + Random() % kRespawnDelay;
}

void WorkerJobs::ArriveHome(LevelObject& worker)
{
    worker.job->path.clear();
    worker.flags &= ~kFlagBusy;
    // The hero remains active and visible at the end of its walk and delivers nothing here.
    if (m_level.mode == Level::kModeMiniGame && worker.subclass == kHeroSubclass) {
        m_behaviour.Jobs().OnHeroArrived(worker);
        return;
    }
    // No sector equals -1, so the first heading of the next walk counts as a change and sets the
    // frames.
    worker.job->direction = -1;
    m_behaviour.SetActive(worker, false);
    LevelControllerHooks& controller = m_level.Controller();
    // Once the level is ending, goods are no longer delivered and no queued work is started.
    if (controller.IsLevelEnding())
        return;
    if (worker.objLink != 0) {
        // The yield of an object deleted meanwhile is lost.
        if (LevelObject* goods = m_level.FindObject(worker.objLink))
            controller.DeliverGoods(*goods);
        // Cleared so that the same goods aren't delivered again after the next walk.
        worker.objLink = 0;
    }
    worker.SetWorkerAnim(0);
    controller.OnWorkerReturned(worker);
    // Comes last, when the goods are handed over and the worker has been reported back.
    controller.RunQueue();
}

void WorkerJobs::TurnBack(LevelObject& worker, LevelObject* target)
{
    WorkerJob& job = *worker.job;
    job.path.clear();
    // The swap leaves the return path empty, which is how UpdateWorker tells the way home from the
    // way out when the last waypoint is gone.
    job.path.swap(job.returnPath);
    if (!job.path.empty())
        job.path.pop_back();
    worker.flags &= ~kFlagAtWork;
    if (target && target->loopingSound != 0) {
        if (g_audio)
            g_audio->StopSound(target->loopingSound);
        target->loopingSound = 0;
    }
}

void WorkerJobs::OnAnimFrame(LevelObject& object, int frame, int /*count*/)
{
    // An empty path has no back to read, so it must be ruled out before the waypoint is looked up.
    if (!object.Is(ObjectClass::Worker) || !object.Has(kFlagAtWork) || !object.job ||
        object.job->path.empty())
        return;
    const LevelObject* waypoint = WaypointOfNode(m_level, object.job->path.back());
    const LevelObject* target = waypoint ? waypoint->linkedObject : nullptr;
    // The id is set by Economy::PlayWorkSound for sounds tied to a frame; zero means the target
    // has none.
    if (!target || target->soundId == 0)
        return;
    const SoundDesc* sound = FindSoundDesc(target->soundId);
    if (sound && sound->frame == frame && g_audio)
        g_audio->PlaySound(sound->name);
}
