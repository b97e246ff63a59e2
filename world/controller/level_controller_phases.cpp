/*
 * Runs the phases of a mini-game: it poses the hero, draws target numbers and turns clicks into
 * hits or hero walks. StartPhase arms the timer, UpdatePhase runs it up and picks a target, and
 * OnPhaseHit arms it again while the phase's count lasts. m_phaseTimer has two uses: below 0 it is
 * the time in ms until the next draw, above 0 it is the number now asked for. Code that changes it
 * must keep the two apart, since the click handlers judge by its sign.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "world/behaviour/level_behaviour.h"
#include "world/controller/level_controller.h"
#include "world/income/game_sounds.h"
#include "world/jobs/worker_motion.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/minigame/mini_game_hero.h"
#include "world/minigame/mini_game_roles.h"
#include "world/minigame/phase_numbers.h"
#include "world/minigame/phase_targets.h"
#include "world/objects/level_object.h"
#include "world/routes/route_search.h"
#include "world/tables/anim_desc.h"

namespace {

using minigame::kAttackers;
using minigame::kEagles;
using minigame::kHeroFetches;
using minigame::kHeroWalks;
using minigame::kNumberedTargets;
using minigame::kPopUps;

// The hero's worker animations.
constexpr int kWalkAnim = 0;
constexpr int kStandAnim = 1;
constexpr int kPoseAnim = 5;
constexpr int kClickAnim = 6;

constexpr int kPopUpSpot = 0;
constexpr int kAttackerSpot = 13;
constexpr int kNumberedSpot = 3;
constexpr int kTimerBase = 700; // ms before a number is drawn, plus up to
constexpr int kTimerSpread = 300;
constexpr int kLastDirection = 7;

bool DrawsNumbers(int type)
{
    return type == kHeroFetches || type == kNumberedTargets;
}

// The hero stands in the phases it walks or watches numbers in, and takes
// its pose in the others.
int HeroPose(int type)
{
    return type == kHeroWalks || DrawsNumbers(type) ? kStandAnim : kPoseAnim;
}

// The fade starts from the object's present alpha, held at five times its scale: alpha 255 gives a
// fadeValue of 1275.
void StartFadeOut(LevelObject& object, int direction)
{
    object.fadeDirection = direction;
    object.fadeValue = static_cast<float>(object.box.Alpha()) * 5.0f;
}

} // namespace

// The hero is looked up once and then kept in m_hero. The animation matters only if a hero has to
// be created; an existing one keeps what it is playing.
LevelObject* LevelController::GetHero(int animation)
{
    if (!m_hero)
        m_hero = FindHeroObject(m_level);
    if (!m_hero)
        m_hero = &CreateHero(m_level, animation);
    return m_hero;
}

// Unlike GetHero this neither creates nor remembers a hero, so callers must expect null.
LevelObject* LevelController::FindHero() const
{
    return m_hero ? m_hero : FindHeroObject(m_level);
}

void LevelController::StartPhase()
{
    // Forgetting the hovered object makes the next UpdateHover treat an object under the mouse as
    // new and judge it by this phase.
    m_hovered = nullptr;
    LevelObject* hero = GetHero(kPoseAnim);
    const MiniGamePhase* phase = m_level.CurrentPhase();
    const int type = phase ? phase->type : -1;
    // A click animation still running from the phase before must not end later and replace the
    // pose set below.
    m_heroClickTime = 0.0f;
    if (phase && hero->job) {
        hero->SetWorkerAnim(HeroPose(type));
        // Directions run from 0 to 7, so an angle of 9 in the phase data becomes 7.
        hero->job->direction = std::clamp(phase->angle, 0, kLastDirection);
        UpdateDirectionFrames(*hero);
    }
    m_lastTarget = -1;
    // A number left over from an earlier phase is no target of this one.
    if (!DrawsNumbers(type))
        m_phaseTimer = 0;
    ArmPhaseTimer();
    if (!phase)
        return;
    if (type == kNumberedTargets && !phase->sound2.empty())
        m_sounds->Play(phase->sound2);
    if (type == kEagles) {
        // The launcher's waypoint gets one update with no time elapsed as the phase opens.
        const PathNode* node = m_level.specialNodes[minigame::kLauncherEntry];
        if (node && node->waypoint)
            m_level.Behaviour().Update(*node->waypoint, 0.0f);
    }
}

void LevelController::ArmPhaseTimer()
{
    // With a random remainder of 120 the timer starts at -820 and runs up towards 0.
    if (DrawsNumbers(m_level.CurrentPhaseType()))
        m_phaseTimer = -(kTimerBase + Random() % kTimerSpread);
}

void LevelController::UpdatePhase(float frameTime)
{
    const int type = m_level.CurrentPhaseType();
    EndHeroClick(frameTime);
    if (DrawsNumbers(type) && m_phaseTimer < 0) {
        // At least 1 ms is added, because a frame of 0.4 ms would be cut to 0 and the timer would
        // stand still.
        m_phaseTimer += std::max(1, static_cast<int>(frameTime));
        // The pick replaces the timer's value: -5 plus a 16 ms frame leaves 11, which would
        // otherwise be read as a drawn number.
        if (m_phaseTimer >= 0) {
            if (type == kHeroFetches)
                PickPhaseTarget();
            else
                PickPhaseWaypoint();
        }
    }
    if (type == kHeroWalks || type == kHeroFetches)
        RevealReachableTargets();
}

int LevelController::DrawPhaseTarget()
{
    const MiniGamePhase* phase = m_level.CurrentPhase();
    if (!phase)
        return 0;
    // The previous number goes into the draw, and the new one lands in both fields: as the number
    // asked for now and as the last one for the next draw.
    m_phaseTimer = m_lastTarget = DrawPhaseNumber(phase->speed, m_lastTarget);
    return m_phaseTimer;
}

void LevelController::PickPhaseTarget()
{
    const int number = DrawPhaseTarget();
    // After a draw of 0 the timer stays at 0, and UpdatePhase draws nothing more until the timer
    // is armed again.
    if (number <= 0)
        return;
    const LevelObject* target = FindFetchTarget(m_level, number);
    if (!target) {
        // Nothing carries that number: wait for the next one.
        ArmPhaseTimer();
        return;
    }
    // The phase needs no null check here: without one DrawPhaseTarget returns 0 and this point is
    // not reached.
    const std::string& sound = m_level.CurrentPhase()->sound2;
    if (!sound.empty())
        m_sounds->Play(sound);
    m_level.Screen().ShowMiniGameHint(target->textureName);
}

void LevelController::PickPhaseWaypoint()
{
    const int number = DrawPhaseTarget();
    if (number <= 0)
        return;
    const LevelObject* waypoint = FindNumberedWaypoint(m_level, number);
    if (!waypoint) {
        ArmPhaseTimer();
        return;
    }
    // The link is followed unchecked, so a waypoint returned by FindNumberedWaypoint must have a
    // linkedObject.
    LevelObject& target = *waypoint->linkedObject;
    // kFlagPulsing marks the right answer: ClickPhaseWaypoint takes a click as a hit only while
    // the target has it.
    target.flags |= kFlagReachable | kFlagPulsing;
    if (target.animation)
        target.animation->RunFrom(target.animation->currentFrame);
}

void LevelController::OnPhaseHit(bool hit)
{
    if (hit)
        m_level.Screen().DecrementPhaseCounter();
    else
        m_level.Screen().OnHeroHit();
    // A phase whose count is used up draws no more numbers.
    const MiniGamePhase* phase = m_level.CurrentPhase();
    if (phase && phase->count > 0)
        ArmPhaseTimer();
}

// The outcome is Dispatched only when the hero sets out. Hits and ignored clicks both return the
// default result, having done their work through the screen and the objects' flags.
LevelController::ClickResult LevelController::OnMiniGameClick(LevelObject& object)
{
    ClickResult result;
    const int type = m_level.CurrentPhaseType();
    if (type < 0)
        return result;
    if (object.Is(ObjectClass::Waypoint) && object.linkedObject) {
        // A fetch needs a number on show and a resource as target. Whether the resource is the one
        // asked for is not compared here.
        if (type == kHeroWalks || (type == kHeroFetches && m_phaseTimer > 0 &&
                                   object.linkedObject->Is(ObjectClass::Respawning))) {
            if (WalkHero(object, *object.linkedObject, type))
                result.outcome = ClickOutcome::Dispatched;
        } else {
            ClickPhaseWaypoint(object, *object.linkedObject, type);
        }
    } else if (object.Is(ObjectClass::Worker) && object.subclass == minigame::kWalkerSubclass &&
               !object.Has(kFlagDone)) {
        ClickCreature(object, type);
    }
    return result;
}

void LevelController::ClickPhaseWaypoint(LevelObject& waypoint, LevelObject& target, int type)
{
    // Fetch clicks that did not qualify for a walk are ignored without a penalty.
    if (type == kHeroFetches)
        return;
    if (type == kNumberedTargets) {
        // Between two numbers, while the timer is still negative, clicks count neither as hits nor
        // as misses.
        if (waypoint.subclass != kNumberedSpot || m_phaseTimer < 0)
            return;
        PlayPhaseHit(target);
        if (!target.Has(kFlagPulsing)) {
            // The timer is left alone after a wrong spot, so the number asked for stays in play.
            m_level.Screen().OnHeroHit();
            return;
        }
        // The target goes back to its resting look before OnPhaseHit starts the wait for the next
        // number.
        target.flags &= ~(kFlagReachable | kFlagPulsing);
        target.box.SetAlpha(255);
        if (target.animation)
            target.animation->PauseAt(target.animation->startFrame);
        OnPhaseHit(true);
        return;
    }
    // Only the waypoints of the phase's own targets count: attackers' spots
    // in type 0, pop-up spots in type 1; walkers are clicked themselves.
    const int counted = type == kAttackers ? kAttackerSpot : type == kPopUps ? kPopUpSpot : -1;
    if (waypoint.subclass != counted || target.IsHidden() || waypoint.Has(kFlagDone))
        return;
    PlayPhaseHit(target);
    m_level.CountPhaseHit();
    const MiniGamePhase* phase = m_level.CurrentPhase();
    // A pop-up goes at its first hit. An attacker stays and can be hit again until the phase's
    // count is down to 0.
    if (waypoint.subclass == kPopUpSpot || (phase && phase->count <= 0)) {
        StartFadeOut(target, -2);
        waypoint.flags |= kFlagDone;
    }
    ShowHeroClick(target);
}

void LevelController::ClickCreature(LevelObject& creature, int type)
{
    // An eagle is only marked done: unlike a walker it is neither faded out nor taken off the
    // phase counter here.
    if (type == kEagles) {
        // An eagle can be hit once it has come near.
        if (!creature.Has(kFlagAtWork))
            return;
        PlayPhaseHit(creature);
        creature.flags |= kFlagDone;
        ShowHeroClick(creature);
        return;
    }
    PlayPhaseHit(creature);
    // OnMiniGameClick skips creatures with this flag, so a second click during the fade does not
    // count again.
    creature.flags |= kFlagDone;
    StartFadeOut(creature, -1);
    ShowHeroClick(creature);
    m_level.Screen().DecrementPhaseCounter();
}

// All refusals come before the target or the job is changed, so a false result leaves both as they
// were.
bool LevelController::WalkHero(LevelObject& waypoint, LevelObject& target, int type)
{
    if (!m_level.specialNodes[minigame::kHeroEntry])
        return false;
    LevelObject* hero = GetHero(kWalkAnim);
    // One walk at a time: a hero on the way or at work takes no new order.
    if (!hero->job || hero->Has(kFlagBusy) || hero->Has(kFlagAtWork))
        return false;
    std::vector<int> route;
    if (!FindRouteFromSpecial(m_level, static_cast<int>(minigame::kHeroEntry), &waypoint, route) ||
        route.empty())
        return false;
    WorkerJob& job = *hero->job;
    // The route is moved into the job, so the way back must be built from job.path: 4, 7, 9 gives
    // 9, 7, 4.
    job.path = std::move(route);
    if (type == kHeroFetches)
        job.returnPath.assign(job.path.rbegin(), job.path.rend());
    else
        job.returnPath.clear();
    target.flags &= ~(kFlagReachable | kFlagPulsing);
    target.flags |= kFlagAssigned;
    target.fadeDirection = 0;
    job.destination = hero->box.centre;
    hero->flags |= kFlagBusy;
    if (m_behaviour)
        m_behaviour->SetActive(*hero, true);
    hero->SetWorkerAnim(kWalkAnim);
    UpdateDirectionFrames(*hero);
    m_clickTarget = nullptr;
    // Otherwise EndHeroClick would swap the walk for the standing pose when an earlier click
    // animation ran out.
    m_heroClickTime = 0.0f;
    if (m_stateTime < 0.0f)
        m_sounds->Play("worker_out");
    if (type == kHeroFetches)
        m_level.Screen().HideMiniGameHint();
    return true;
}

void LevelController::PlayPhaseHit(const LevelObject& at)
{
    const MiniGamePhase* phase = m_level.CurrentPhase();
    if (!phase)
        return;
    if (!phase->sound.empty())
        m_sounds->Play(phase->sound);
    if (!phase->effect.empty())
        m_level.PlayEffect(phase->effect, at.box.centre);
}

void LevelController::ShowHeroClick(const LevelObject& at)
{
    LevelObject* hero = FindHero();
    const AnimDesc* click = GetWorkerAnim(minigame::kHeroSubclass, kClickAnim);
    if (!hero || !hero->job || !click)
        return;
    hero->SetWorkerAnim(kClickAnim);
    hero->job->direction =
        HeadingSector({at.box.centre.x - hero->box.centre.x, at.box.centre.y - hero->box.centre.y});
    UpdateDirectionFrames(*hero);
    // Both factors are at least 1, so the time is above 0 and EndHeroClick sees the animation as
    // running. Eight frames of 40 ms last 320 ms.
    const int frames = std::max(click->frames, 1);
    m_heroClickTime =
        static_cast<float>(frames) * static_cast<float>(std::max(click->frameTime, 1));
}

// The click animation plays once; then the hero takes its pose again.
void LevelController::EndHeroClick(float frameTime)
{
    if (m_heroClickTime <= 0.0f)
        return;
    m_heroClickTime -= frameTime;
    LevelObject* hero = FindHero();
    if (m_heroClickTime > 0.0f || !hero)
        return;
    m_heroClickTime = 0.0f;
    // The pose is chosen by the phase current now, which need not be the one in which the click
    // was made.
    hero->SetWorkerAnim(HeroPose(m_level.CurrentPhaseType()));
    UpdateDirectionFrames(*hero);
}
