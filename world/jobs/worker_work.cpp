/*
 * Carries a worker's job from its arrival at a waypoint's target to the moment it turns home.
 * WorkStep is the entry: it gathers the worker, the waypoint, the target and up to two objects
 * linked behind it into a Chain, then picks StartWork, EndFade, Complete or, for buildings,
 * Upgrade. Nothing waits here, so progress between steps lives in the target's flags and in the
 * level screen's bar. The order inside Complete matters, because MoveWaypointOn may rewrite the
 * link that the job came from.
 */
#include <string>

#include "engine/audio/audio.h"
#include "engine/render/sprite_registry.h"
#include "world/behaviour/level_behaviour.h"
#include "world/jobs/job_support.h"
#include "world/jobs/worker_jobs.h"
#include "world/jobs/worker_motion.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"
#include "world/tables/anim_desc.h"
#include "world/tables/object_desc.h"

namespace {

constexpr int kLateWorkAchievement = 4;

void PlaySound(const char* name)
{
    if (g_audio)
        g_audio->PlaySound(name);
}

} // namespace

// One call does one stage. The busy flag is tested before StartWork sets it, so the call that
// starts work never completes it; even work without a bar is finished by a later call, once the
// bar value reads 0.
void WorkerJobs::WorkStep(LevelObject& worker, LevelObject& waypoint)
{
    LevelObject* target = waypoint.linkedObject;
    if (!target) {
        // Nothing to work on (gone, or never linked): home again.
        TurnBack(worker, nullptr);
        worker.SetWorkerAnim(0);
        UpdateDirectionFrames(worker);
        return;
    }
    LevelObject* next = target->linkedObject;
    // last is read through next, so a non-null last guarantees a non-null next. The helpers rely
    // on this when they test last and then use next unchecked.
    const Chain chain{worker, waypoint, *target, next, next ? next->linkedObject : nullptr};
    if (!target->Has(kFlagBusy)) {
        StartWork(chain);
        return;
    }
    const int remaining = m_level.Screen().GetObstacleProgress(target->id);
    // Buildings go to Upgrade at any bar value, 0 included; only other targets are split into
    // finishing and fading here.
    if (target->Is(ObjectClass::Building))
        Upgrade(chain, remaining);
    else if (remaining == 0)
        Complete(chain);
    else
        EndFade(chain, remaining);
}

void WorkerJobs::StartWork(const Chain& chain)
{
    LevelObject& target = chain.target;
    m_behaviour.TriggerDialog(target, 2);
    chain.worker.flags |= kFlagAtWork;
    target.flags |= kFlagBusy;
    // A quest target keeps its attached effect, since ObjectiveEffect takes the place of the
    // closing effect from it. Other targets give theirs up now.
    if (!target.Has(kFlagQuest)) {
        target.flags &= ~kFlagHasEffect;
        m_behaviour.ReleaseEffectItem(std::move(target.attachedEffect));
    }
    const int animation = m_level.Controller().StartObstacleWork(target);
    // A negative number means that no bar runs: the closing effects play at once, and the worker's
    // animation and the target's texture stay as they are. The busy flag remains set, which takes
    // the next step past StartWork.
    if (animation < 0) {
        ObjectiveEffect(target);
        m_behaviour.PlayDoneEffect(target);
        return;
    }
    if (target.Is(ObjectClass::Building))
        PlaySound("upgrade_start");
    LevelObject& worker = chain.worker;
    // Numbers 0 to 2 are the animations set when work is over, so work animations come after them:
    // 0 becomes 3, 2 becomes 5.
    worker.SetWorkerAnim(animation + 3);
    UpdateDirectionFrames(worker);
    // The frame now showing is reported at once, counted from the sheet's first frame: frame 10 of
    // a sheet from 10 to 17 is passed as 0 of 7.
    if (const ObjectAnimation* sheet = worker.animation.get())
        OnAnimFrame(worker, sheet->currentFrame - sheet->firstFrame,
                    sheet->endFrame - sheet->firstFrame);
    target.flags |= kFlagWorkBar;
    // Remembered now because EndFade clears the hidden flag of a target it fades in, while
    // CompleteVisibility must still know how the target began.
    if (target.IsHidden())
        target.flags |= kFlagShownAtEnd;
    else
        target.flags &= ~kFlagShownAtEnd;
    if (target.Has(kFlagAnimated) && g_spriteRegistry) {
        // A texture "tree" changes to "tree_a" for the work, but only when the registry has such a
        // sheet; otherwise the picture stays.
        const std::string working = target.textureName + "_a";
        if (g_spriteRegistry->Get(working))
            target.ChangeTexture(working);
    }
}

// Clearing the busy flag ends the job: another step on the same target would start it afresh.
void WorkerJobs::Complete(const Chain& chain)
{
    LevelObject& target = chain.target;
    LevelControllerHooks& controller = m_level.Controller();
    // The state time is below 0 while the level runs, so this counts only work that ends outside
    // that time.
    if (controller.GetStateTime() >= 0.0f && !controller.HasAchievement(kLateWorkAchievement))
        controller.AwardAchievement(kLateWorkAchievement);
    m_behaviour.TriggerDialog(target, 3);
    if (chain.next)
        m_behaviour.TriggerDialog(*chain.next, 3);
    target.flags &= ~(kFlagFinishing | kFlagBusy);
    target.flags |= kFlagDone;
    CompleteVisibility(chain);
    const ObjectDesc& desc = DescriptionOf(target);
    if (desc.time != 0.0f && desc.fade == 0)
        m_behaviour.PlayDoneEffect(target);
    // A quest object behind an ordinary target is achieved together with it. A quest target itself
    // waits until it is known whether the worker carries a yield.
    if (!target.Has(kFlagQuest) && chain.next && !chain.next->Is(ObjectClass::Building) &&
        chain.next->Has(kFlagQuest))
        ObjectiveDone(*chain.next);
    CompleteFollowUps(chain);

    if (chain.next && chain.next->Is(ObjectClass::Building)) {
        controller.OnBuildingCompleted(*chain.next);
        chain.worker.objLink = 0;
    } else {
        // Copied before MoveWaypointOn, which may put another id into the waypoint; the worker
        // keeps the link it came for.
        chain.worker.objLink = chain.waypoint.objLink;
    }
    if (target.CanRespawn())
        m_behaviour.StartRespawn(target);
    else
        target.respTime = -1;
    MoveWaypointOn(chain);
    if (InHeroWalkPhase())
        ReachWalkTarget(chain);

    // The target is passed along because the waypoint may already be linked to a later object.
    TurnBack(chain.worker, &target);
    if (chain.last && chain.last->Is(ObjectClass::FogPatch))
        PlaySound("fog_hide");
    else if (target.Has(kFlagQuest))
        PlaySound("objective");
    else
        PlaySound("work_end");
    // The answer picks the walking animation and also decides the quest count: a quest target
    // whose yield is being carried is not counted here.
    const bool carries = controller.OnObstacleCleared(target);
    CompleteAnimation(chain, carries);
    if (!carries && target.Has(kFlagQuest))
        ObjectiveDone(target);
    if (desc.type == 5)
        SendNewWorker(chain, desc.value);
    else if (desc.type == 4)
        m_level.runSpeed += static_cast<float>(desc.value);
}

// Without a work bar, target and next are toggled, next only if the target cannot respawn. With
// one, a target that began visible gives way to next, and one that began hidden stays while next
// goes.
void WorkerJobs::CompleteVisibility(const Chain& chain)
{
    LevelObject& target = chain.target;
    if (!target.Has(kFlagWorkBar)) {
        if (!target.Has(kFlagKeepVisibility)) {
            m_behaviour.ToggleActive(target);
            if (chain.next && !target.CanRespawn())
                m_behaviour.ToggleActive(*chain.next);
        }
    } else if (!target.Has(kFlagShownAtEnd)) {
        m_behaviour.SetActive(target, false);
        if (chain.next)
            m_behaviour.SetActive(*chain.next, true);
    } else if (chain.next) {
        m_behaviour.SetActive(target, true);
        m_behaviour.SetActive(*chain.next, false);
    }
    if (chain.last && !chain.next->Is(ObjectClass::Waypoint)) {
        if (chain.last->Is(ObjectClass::FogPatch))
            m_behaviour.SetActive(*chain.last, false);
        else if (chain.next->Is(ObjectClass::Building))
            m_behaviour.ToggleActive(*chain.last);
    }
}

void WorkerJobs::CompleteFollowUps(const Chain& chain)
{
    LevelObject& target = chain.target;
    LevelObject* next = chain.next;
    LevelObject* last = chain.last;
    // A target that keeps its visibility starts its own animation or, having none, passes
    // completion on to next. Otherwise a next with that flag passes it on to last.
    if (target.Has(kFlagKeepVisibility)) {
        if (!target.animation && next) {
            next->flags &= ~(kFlagReachable | kFlagPulsing);
            next->flags |= kFlagAssigned | kFlagDone;
            if (!next->Has(kFlagMoving)) {
                m_behaviour.ToggleActive(*next);
                if (last)
                    m_behaviour.ToggleActive(*last);
            }
            // A negative first time marks an animation not yet started; setting it to 0 keeps a
            // later completion from restarting it.
            if (next->animation && next->animTime[0] < 0) {
                next->animation->step = 1;
                next->animation->timer = 0.0f;
                next->animTime[0] = 0;
            }
        } else if (target.animation) {
            target.animation->step = 1;
            target.animation->timer = 0.0f;
        }
    } else if (last && next->Has(kFlagKeepVisibility)) {
        last->flags &= ~(kFlagReachable | kFlagPulsing);
        last->flags |= kFlagAssigned | kFlagDone;
        m_behaviour.ToggleActive(*last);
        if (last->linkedObject)
            m_behaviour.ToggleActive(*last->linkedObject);
    }
}

// Chooses what the waypoint leads to from now on: next if it is a building or respawning and the
// target does not grow back, else last if it is plain or respawning. In the remaining cases the
// link stays.
void WorkerJobs::MoveWaypointOn(const Chain& chain)
{
    LevelObject& target = chain.target;
    LevelObject* next = chain.next;
    LevelObject* last = chain.last;
    if (!target.CanRespawn() && next &&
        (next->Is(ObjectClass::Respawning) || next->Is(ObjectClass::Building))) {
        Relink(chain.waypoint, *next);
        return;
    }
    if (!last || !(last->Is(ObjectClass::Plain) || last->Is(ObjectClass::Respawning)) ||
        target.Has(kFlagKeepVisibility) || next->Has(kFlagKeepVisibility))
        return;
    if (DescriptionOf(target).time == 0.0f)
        m_behaviour.StartFade(target, target.IsHidden() ? -1 : 1, 0.0f);
    else
        m_behaviour.ToggleActive(*next);
    Relink(chain.waypoint, *last);
    m_behaviour.ToggleActive(*last);
    if (last->linkedObject)
        m_behaviour.ToggleActive(*last->linkedObject);
    if (last->Is(ObjectClass::Plain) && last->Has(kFlagQuest))
        ObjectiveDone(*last);
}

void WorkerJobs::CompleteAnimation(const Chain& chain, bool carries)
{
    LevelObject& worker = chain.worker;
    const AnimDesc* oneShot = GetWorkerAnim(DescriptionOf(chain.target).work, 2);
    if (m_level.IsNormalMode() && DescriptionOf(chain.target).type == 0 && oneShot &&
        !oneShot->name.empty()) {
        worker.flags |= kFlagShownAtEnd;
        worker.SetWorkerAnim(2);
        return;
    }
    worker.SetWorkerAnim(carries || InHeroWalkPhase() ? 1 : 0);
    UpdateDirectionFrames(worker);
}

// Starts the closing fade once, when the bar falls to the fade time. With a fade time of 500, a
// value of 800 does nothing, 480 starts the fade, and later values stop at the finishing flag
// until Complete clears it.
void WorkerJobs::EndFade(const Chain& chain, int remaining)
{
    LevelObject& target = chain.target;
    if (remaining > target.fadeTime || target.Has(kFlagFinishing))
        return;
    target.flags |= kFlagFinishing;
    m_level.Screen().FadeObstacleBar(target.id);
    ObjectiveEffect(target);
    m_behaviour.PlayDoneEffect(target);
    LevelObject* next = chain.next;
    LevelObject* last = chain.last;
    if (target.Has(kFlagKeepVisibility))
        return;
    // For such chains MoveWaypointOn switches the objects when the work completes, so nothing is
    // faded ahead of it.
    if (last && (last->Is(ObjectClass::Plain) || last->Is(ObjectClass::Respawning)) &&
        !next->Has(kFlagKeepVisibility))
        return;
    if (target.IsHidden()) {
        m_behaviour.StartFade(target, 1, 0.0f);
        target.flags &= ~kFlagHidden;
        m_behaviour.SetParticles(target, true);
        m_behaviour.AttachEffect(target, "complete");
        if (next)
            m_behaviour.StartFade(*next, -1, 0.0f);
    } else if (next) {
        m_behaviour.StartFade(target, -1, 1775.0f);
        m_behaviour.SetActive(*next, true);
        m_behaviour.StartFade(*next, 1, 0.0f);
    } else {
        m_behaviour.StartFade(target, -1, 0.0f);
    }
    if (last && (last->Is(ObjectClass::FogPatch) || next->Is(ObjectClass::Building))) {
        last->flags |= kFlagFinishing;
        m_behaviour.StartFade(*last, -1, 0.0f);
    }
}

void WorkerJobs::ObjectiveEffect(LevelObject& object)
{
    if (!object.Has(kFlagQuest) || !object.attachedEffect)
        return;
    // The reference points into the attached item, so the position has to be read before
    // DetachEffect.
    const LevelEffectItem& effect = *object.attachedEffect;
    m_level.PlayEffect("objective_done",
                       {effect.point.x + effect.offset.x, effect.point.y + effect.offset.y});
    m_behaviour.DetachEffect(object, true);
}

// Lowers the quest count without testing the quest flag, so the caller must have tested it.
void WorkerJobs::ObjectiveDone(LevelObject& object)
{
    ObjectiveEffect(object);
    m_behaviour.ClearQuestFlag(object);
    --m_level.questObjectCount;
    PlaySound("objective");
}

// Changes the id and the pointer together, as both must name the same object, and drops a hover
// that still describes the old link.
void WorkerJobs::Relink(LevelObject& waypoint, LevelObject& target)
{
    waypoint.objLink = target.id;
    waypoint.linkedObject = &target;
    ClearHoverOf(&waypoint);
}

void WorkerJobs::ClearHoverOf(const LevelObject* object)
{
    LevelControllerHooks& controller = m_level.Controller();
    if (object && controller.GetHoveredObject() == object)
        controller.ClearHover();
}
