/*
 * Advances objects through time. Update runs the jobs and the resources' return, while Move
 * handles scrolling, travel, alpha and idle pauses. The Start methods only set up state that later
 * frames carry on: fadeDirection and fadeValue for StepAlpha, respTime for UpdateResource. A
 * respTime of 0 asks for a wait to be started, a positive one is the game time of return, and -1
 * means no wait is running.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/math/random.h"
#include "world/behaviour/box_slide.h"
#include "world/behaviour/job_hooks.h"
#include "world/behaviour/level_behaviour.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/objects/level_object.h"

namespace {

constexpr float kFullFade = static_cast<float>(LevelObject::kFullFade);

// A respawn pair of (1, 1) without sway means the object switches at once instead of fading.
bool IsFading(const LevelObject& object)
{
    return object.Has(kFlagSway) || object.respawn[0] != 1 || object.respawn[1] != 1;
}

void SetVisibleAlpha(LevelObject& object)
{
    object.box.SetAlpha(object.IsHidden() ? 0 : 255);
}

// Clamped before the cast, as converting an out-of-range float to a byte is undefined.
uint8_t AlphaByte(float value)
{
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

// The texture repeats: an offset past one whole texture comes back by one.
float WrapScroll(float offset)
{
    if (offset > 1.0f)
        return offset - 1.0f;
    if (offset < -1.0f)
        return offset + 1.0f;
    return offset;
}

// Such an object shows its state through its animation, so hiding and showing leave it alone.
bool KeepsVisibility(const LevelObject& object)
{
    return object.Has(kFlagKeepVisibility) && object.animation;
}

} // namespace

// The hooks pointer is never null, so calls through it need no test. It is not owned: hooks given
// to SetJobs must outlive their use here.
LevelBehaviour::LevelBehaviour(Level& level) : m_level(level), m_jobs(&JobHooks::None()) {}

LevelBehaviour::~LevelBehaviour() = default;

void LevelBehaviour::SetJobs(JobHooks* jobs)
{
    m_jobs = jobs ? jobs : &JobHooks::None();
}

// In a mini-game every object goes to the hook, whatever its class. Other modes apart from the
// normal one update nothing.
void LevelBehaviour::Update(LevelObject& object, float frameTime)
{
    if (m_level.mode == Level::kModeMiniGame)
        m_jobs->UpdateMiniGame(object, frameTime);
    else if (!m_level.IsNormalMode())
        return;
    else if (object.Is(ObjectClass::Worker))
        m_jobs->UpdateWorker(object, frameTime);
    else if (object.Is(ObjectClass::Respawning))
        UpdateResource(object, frameTime);
}

void LevelBehaviour::UpdateResource(LevelObject& object, float frameTime)
{
    if (object.Has(kFlagDone) && object.respTime >= 0 &&
        m_level.Controller().GetStateTime() < 0.0f) {
        // Replaces the 0 with a time of return, or with -1 when the object returns at once or
        // never.
        if (object.respTime == 0)
            StartRespawn(object);
        if (object.respTime < 0)
            return; // respawned at once, or never
        // Brings the return nearer on top of the game time's own advance: a factor of 1.5 and a
        // frame of 20 ms take off 10 ms more.
        object.respTime -=
            static_cast<int>((m_level.Controller().GetRespawnFactor() - 1.0f) * frameTime);
        if (object.respTime > m_level.gameTime)
            return;
        object.respTime = -1;
        StartFade(object, 1, 0.0f);
        object.flags &= ~(kFlagAssigned | kFlagDone | kFlagDepleted);
        if (g_audio)
            g_audio->PlaySound("object_respawn");
        m_level.PlayEffect("respawn", object.box.centre);
        return;
    }
    ObjectAnimation* animation = object.animation.get();
    // From here on a resource with a running animation is watched until its last frame. The end
    // stops it, marks it at work and retires the linked object.
    if (!object.Has(kFlagKeepVisibility) || !animation || animation->step == 0)
        return;
    if (object.Has(kFlagAtWork)) {
        animation->step = 0;
        return;
    }
    if (animation->currentFrame != animation->EndFrame() - 1)
        return;
    animation->step = 0;
    object.flags |= kFlagAtWork;
    LevelObject* linked = object.linkedObject;
    if (!linked)
        return;
    linked->flags &= ~(kFlagReachable | kFlagPulsing);
    linked->flags |= kFlagAssigned | kFlagDone;
    // The done flag just set lets a moving object begin its travel in MoveTexture, so it has to
    // stay visible; others are switched straight away.
    if (!linked->Has(kFlagMoving)) {
        ToggleActive(*linked);
        if (linked->linkedObject)
            ToggleActive(*linked->linkedObject);
    }
    // Releases an animation that Prepare held at its first frame. Setting the value to 0 keeps
    // this from happening again.
    if (linked->animation && linked->animTime[0] < 0) {
        linked->animation->step = 1;
        linked->animation->timer = 0.0f;
        linked->animTime[0] = 0;
    }
}

void LevelBehaviour::Move(LevelObject& object, float frameTime)
{
    if (object.Has(kFlagScroll) && !object.Has(kFlagSway))
        MoveTexture(object, frameTime);
    StepAlpha(object, frameTime);
    StepIdlePause(object, frameTime);
}

void LevelBehaviour::MoveTexture(LevelObject& object, float frameTime)
{
    if (!object.Has(kFlagMoving)) {
        // A speed of 100 scrolls one whole texture a second.
        const float scale = frameTime * 0.00001f;
        object.scrollOffset.x = WrapScroll(object.scrollOffset.x + object.texSpeed.x * scale);
        object.scrollOffset.y = WrapScroll(object.scrollOffset.y + object.texSpeed.y * scale);
        return;
    }
    // A moving object stays put until it is marked done.
    if (!object.Has(kFlagDone))
        return;
    bool arrived = false;
    if (LevelObject* linked = object.linkedObject) {
        // Speed is in map units a second: (30, 40) makes 50, so a 20 ms frame moves 1 unit.
        const float step = std::hypot(object.texSpeed.x, object.texSpeed.y) * frameTime / 1000.0f;
        const Vec2 to{linked->box.centre.x - object.box.centre.x,
                      linked->box.centre.y - object.box.centre.y};
        const float distance = std::hypot(to.x, to.y);
        // Snapping to the goal prevents overshooting, and the zero test keeps the division below
        // valid.
        if (distance < step || distance == 0.0f) {
            object.box.centre = linked->box.centre;
            arrived = true;
        } else {
            object.box.centre.x += to.x / distance * step;
            object.box.centre.y += to.y / distance * step;
        }
    } else {
        // With no linked object to travel to, the picture slides out of its own box.
        arrived = SlideBox(object.box, object.texSpeed.x * frameTime * 0.001f);
    }
    if (!arrived)
        return;
    // Clearing these flags ends the motion, so the arrival is handled once.
    object.flags &= ~(kFlagHasEffect | kFlagScroll | kFlagMoving);
    ReleaseEffectItem(std::move(object.attachedEffect));
    if (object.animation && object.respawn[0] != 1)
        object.animation->step = 0;
}

// Picks one source of alpha a frame: a depleted object without an animation keeps what it has,
// then the pulse goes before any fade.
void LevelBehaviour::StepAlpha(LevelObject& object, float frameTime)
{
    if (object.Has(kFlagDepleted) && !object.animation)
        return;
    if (object.Has(kFlagPulsing)) {
        if (m_level.mode == Level::kModeMiniGame) {
            const int phase = m_level.CurrentPhaseType();
            // In a mini-game the pulse shows only in phase 3, or in phase 6 for plain objects;
            // otherwise the object is kept invisible.
            if (phase != 3 && !(phase == 6 && object.Is(ObjectClass::Plain))) {
                object.box.SetAlpha(0);
                return;
            }
        }
        if (object.Is(ObjectClass::Building)) {
            object.box.SetAlpha(255);
            return;
        }
        const float clock = m_level.Controller().GetSceneClock();
        // Swings between 0 and 200. Adding the id shifts the phase, so objects do not all pulse in
        // step.
        object.box.SetAlpha(
            AlphaByte(100.0f - 100.0f * std::sin(clock * 5.0f + static_cast<float>(object.id))));
        return;
    }
    if (object.fadeDirection == 0)
        return;
    const auto direction = static_cast<float>(object.fadeDirection);
    // The whole fade takes fadeTime milliseconds: with 500, a 20 ms frame covers 4 percent of it.
    if (object.fadeTime != 0)
        object.fadeValue += direction * frameTime * kFullFade / static_cast<float>(object.fadeTime);
    else
        object.fadeValue = direction * kFullFade;
    object.box.SetAlpha(AlphaByte(std::fabs(object.fadeValue * 0.2f)));
    if (object.fadeDirection > 0 && object.fadeValue >= kFullFade) {
        object.fadeValue = 0.0f;
        object.fadeDirection = 0;
    } else if (object.fadeDirection < 0 && object.fadeValue < 0.0f) {
        object.fadeValue = 0.0f;
        object.fadeDirection = 0;
        // Outside normal mode a resource that has faded out also becomes hidden.
        if (!m_level.IsNormalMode() && object.Is(ObjectClass::Respawning))
            object.flags |= kFlagHidden;
    }
}

// Alternates between resting on the last frame and playing once through. The third animTime value
// is the state: 0 picks a new pause, a positive value counts it down in milliseconds, and -1 means
// playing.
void LevelBehaviour::StepIdlePause(LevelObject& object, float frameTime)
{
    ObjectAnimation* animation = object.animation.get();
    const int low = object.animTime[0];
    const int high = object.animTime[1];
    if (!animation || low < 0 || high <= 0)
        return;
    int& countdown = object.animTime[2];
    const int last = animation->EndFrame() - 1;
    if (countdown == 0) {
        // Limits are in hundredths of a second: 100 and 200 give a pause of 1000 to 2000 ms. Equal
        // limits use no random draw.
        countdown = low == high ? low * 10
                                : RandomRange(std::min(low, high) * 10, std::max(low, high) * 10);
        animation->PauseAt(last);
    } else if (countdown > 0) {
        countdown -= static_cast<int>(frameTime);
        if (countdown <= 0) {
            countdown = -1;
            animation->RunFrom(animation->startFrame);
        }
    }
    if (animation->step != 0 && animation->currentFrame == last) {
        animation->step = 0;
        // Back to 0, so the next frame picks the next pause.
        countdown = 0;
    }
}

// Direction 1 fades in, -1 fades out and 0 stops a fade with the alpha that fits the hidden flag.
void LevelBehaviour::StartFade(LevelObject& object, int direction, float value)
{
    if (!IsFading(object)) {
        SetVisibleAlpha(object);
        return;
    }
    object.fadeDirection = direction;
    object.fadeValue = value;
    if (direction == 0) {
        SetVisibleAlpha(object);
        return;
    }
    object.box.SetAlpha(direction > 0 ? 0 : 255);
    // A fade-out given 0 runs from the full value; starting at 0 would end it on the first step.
    // The particles are let go now so they die away alongside the picture.
    if (direction < 0 && value == 0.0f) {
        object.fadeValue = kFullFade;
        ReleaseEffectItem(std::move(object.particleEffect));
    }
}

// Has three outcomes: a swaying object never returns, a pair of (1, 1) returns at once, and any
// other pair sets a time of return.
void LevelBehaviour::StartRespawn(LevelObject& object)
{
    if (object.Has(kFlagSway)) {
        object.respTime = -1;
        return;
    }
    if (object.respawn[0] == 1 && object.respawn[1] == 1) {
        object.respTime = -1;
        if (!KeepsVisibility(object)) {
            object.flags &= ~kFlagHidden;
            SetParticles(object, true);
        }
        // After the visibility: a resource shown again is opaque at once.
        SetVisibleAlpha(object);
        object.flags &= ~(kFlagAssigned | kFlagDone | kFlagDepleted);
        const LevelObject* hovered = m_level.Controller().GetHoveredObject();
        if (hovered && hovered->linkedObject == &object)
            m_level.Controller().ClearHover();
        return;
    }
    object.startTime = m_level.gameTime;
    int spread = 0;
    if (object.respawn[0] < object.respawn[1])
        spread = RandomRange(0, (object.respawn[1] - object.respawn[0]) * 1000);
    // A pair of (20, 30) at game time 5000 gives a return between 25000 and 35000. Equal values
    // use no random draw.
    object.respTime = object.respawn[0] * 1000 + spread + m_level.gameTime;
    if (!object.Is(ObjectClass::Respawning))
        return;
    // A waiting resource is unhidden but faint. DrawStill skips depleted objects, so the faint
    // look shows through DrawAnimated.
    if (!KeepsVisibility(object)) {
        object.flags &= ~kFlagHidden;
        SetParticles(object, true);
    }
    object.flags |= kFlagDepleted;
    object.box.SetAlpha(kDepletedAlpha);
}

void LevelBehaviour::SetActive(LevelObject& object, bool active)
{
    if (KeepsVisibility(object))
        return;
    if (active)
        object.flags &= ~kFlagHidden;
    else
        object.flags |= kFlagHidden;
    // Particles follow visibility; switching on twice keeps the running ones.
    SetParticles(object, active);
}

void LevelBehaviour::ToggleActive(LevelObject& object)
{
    if (KeepsVisibility(object))
        return;
    object.flags ^= kFlagHidden;
    SetParticles(object, !object.IsHidden());
}
