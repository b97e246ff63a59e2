/*
 * Draws level objects through the global renderer. Draw culls and defers, sets the texture and
 * sampler, then hands over to the background, animated or still path; the last two mostly end in
 * DrawBox. Alpha, centre and scrolled UVs are changed on the object's own box for one draw and put
 * back afterwards, so a new early return must not skip the restoring. Targets and respawn clocks
 * call Draw again for a second object, which rebinds the texture.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "world/behaviour/job_hooks.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"
#include "world/behaviour/level_behaviour.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"
#include "world/objects/helper_object.h"
#include "world/objects/level_object.h"
#include "world/tables/game_settings.h"
#include "world/tables/helpers_desc.h"
#include "world/tables/object_desc.h"

namespace {

// The last frame's index, so the frames run from 0 to 8.
constexpr int kRespawnClockFrames = 8;
constexpr float kRespawnClockDrop = 12.0f;
// Multiplied by the worker offset and half the box height: offset 8 on a half height of 40 raises
// the worker by 10 units.
constexpr float kWorkerRaise = 0.03125f;

// Falls back to default values while no settings are loaded, so callers need no null test.
const GameSettingsValues& Settings()
{
    static const GameSettingsValues defaults;
    return g_gameSettings ? *g_gameSettings : defaults;
}

Rect SpriteUv(const Sprite* sprite)
{
    return sprite ? Rect{sprite->m_u1, sprite->m_v1, sprite->m_u2, sprite->m_v2}
                  : Rect{0.0f, 0.0f, 1.0f, 1.0f};
}

// Keeps alpha and truncates each colour byte: 0xFF804020 by 0.5 gives 0xFF402010. The clamp covers
// factors outside 0 to 1, which would otherwise spill into the neighbouring byte.
uint32_t ScaleRgb(uint32_t colour, float factor)
{
    uint32_t out = colour & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const float c = static_cast<float>((colour >> shift) & 0xFFu) * factor;
        out |= static_cast<uint32_t>(std::clamp(c, 0.0f, 255.0f)) << shift;
    }
    return out;
}

// Each colour byte c becomes trunc(255 x c/255 x f/255), f the fog's byte.
uint32_t FogTint(uint32_t colour, uint32_t fog)
{
    uint32_t out = colour & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const float c = static_cast<float>((colour >> shift) & 0xFFu) / 255.0f;
        const float f = static_cast<float>((fog >> shift) & 0xFFu) / 255.0f;
        // No clamp is needed, as c and f are both at most 1.
        out |= static_cast<uint32_t>(255.0f * c * f) << shift;
    }
    return out;
}

void SetBlend(int mode)
{
    g_renderer->SetBlendMode(mode);
}

// The respawn clock's frame: the share of the wait gone by, in nine frames.
int RespawnClockFrame(const LevelObject& resource, int gameTime)
{
    if (!resource.Has(kFlagDepleted))
        return 0;
    // A resource that will not return has a respTime of -1, which can make the span negative; it
    // shows the last frame.
    const int span = resource.respTime - resource.startTime;
    if (span <= 0)
        return kRespawnClockFrames;
    const double share = static_cast<double>(gameTime - resource.startTime) / span;
    // Start 1000, return 9000 and game time 5000 give 0.5 x 8.5 = 4.25, so frame 4. The factor
    // above 8 lets the last frame appear shortly before the wait ends.
    return std::clamp(static_cast<int>(std::floor(share * 8.5)), 0, kRespawnClockFrames);
}

} // namespace

// Corners are offsets from the centre. The points and colour are local copies, so sway and fog
// never build up in the box from frame to frame. A null object means no sway.
void LevelBehaviour::DrawBox(const OrientedBox& box, LevelObject* object) const
{
    std::array<Vec3, 4> points;
    for (size_t i = 0; i < 4; ++i)
        points[i] = {box.centre.x + box.corners[i].x, box.centre.y + box.corners[i].y, 0.0f};
    uint32_t colour = box.colour;
    if (object && object->Has(kFlagSway) &&
        (!object->Is(ObjectClass::Respawning) || object->Has(kFlagFinishing)))
        ApplySway(*object, points, colour);
    if (m_level.fogHeight < 0)
        colour = FogTint(colour, m_level.fogColor);
    g_renderer->DrawQuadCorners(points[0], points[1], points[2], points[3], box.uv, colour);
}

// For a swaying object the respawn pair holds no waiting times: the first value places the pivot
// in percent and the second darkens the colour in percent, so 20 leaves 0.8 of the brightness. The
// sign of texSpeed.x picks between leaning and turning, and texSpeed.y sets the pace.
void LevelBehaviour::ApplySway(LevelObject& object, std::array<Vec3, 4>& points,
                               uint32_t& colour) const
{
    object.flags |= kFlagScroll;
    // A resource sways by the progress of its fade: fading out from the full value starts at t =
    // 0, so it begins from its resting pose.
    const float t = object.Is(ObjectClass::Respawning)
                        ? (static_cast<float>(LevelObject::kFullFade) - object.fadeValue) * 0.001f
                        : m_level.Controller().GetSceneClock();
    const float a = object.texSpeed.y * 0.1f * t;
    const float pivotShare = static_cast<float>(object.respawn[0]) * 0.01f;
    // Leaning shifts the top and bottom edges in opposite directions. A pivot value of 25 moves
    // the top by 0.75 of the lean and the bottom by 0.25 the other way; 0 keeps the bottom fixed.
    if (object.texSpeed.x >= 0.0f) {
        const float lean = object.box.halfSize.y * 0.01f * object.texSpeed.x * std::sin(a);
        points[0].x += (1.0f - pivotShare) * lean;
        points[1].x += (1.0f - pivotShare) * lean;
        points[2].x -= pivotShare * lean;
        points[3].x -= pivotShare * lean;
    } else {
        // Turning keeps the shape rigid. A texSpeed.x of -50 swings up to 5 degrees either way.
        const float turn =
            std::sin(a) * object.texSpeed.x * 0.1f * std::numbers::pi_v<float> / 180.0f;
        const Vec2 bottom{(points[2].x + points[3].x) * 0.5f, (points[2].y + points[3].y) * 0.5f};
        const Vec2 top{(points[0].x + points[1].x) * 0.5f, (points[0].y + points[1].y) * 0.5f};
        // Measured from the bottom edge to the top one: a pivot value of 0 turns about the middle,
        // 50 about the middle of the top edge.
        const float share = pivotShare + 0.5f;
        const Vec2 pivot{bottom.x + (top.x - bottom.x) * share,
                         bottom.y + (top.y - bottom.y) * share};
        for (Vec3& p : points) {
            Vec2 local{p.x - pivot.x, p.y - pivot.y};
            local.Rotate(turn);
            p = {pivot.x + local.x, pivot.y + local.y, -1.0f};
        }
    }
    colour = ScaleRgb(colour, 1.0f - static_cast<float>(object.respawn[1]) * 0.01f);
}

// Stores the current frame's UVs in the box, then draws without an object, so animated pictures do
// not sway. A highlight is an opaque pass plus a second pass in blend mode 1 with the box's own
// alpha, which makes the pulse from StepAlpha visible as a glow. Blend mode 0 is left behind.
void LevelBehaviour::DrawFrame(OrientedBox& box, const ObjectAnimation& animation,
                               bool highlight) const
{
    box.uv = animation.GetFrameUv(SpriteUv(box.sprite));
    if (!highlight) {
        DrawBox(box, nullptr);
        return;
    }
    const uint8_t alpha = box.Alpha();
    box.SetAlpha(255);
    DrawBox(box, nullptr);
    box.SetAlpha(alpha);
    SetBlend(1);
    DrawBox(box, nullptr);
    SetBlend(0);
}

// The menu pause holds animations unless the start text is showing; in the resumed state it is the
// start text that holds them.
bool LevelBehaviour::IsAnimationHeld() const
{
    const LevelScreen& screen = m_level.Screen();
    return (screen.IsPausedByMenu() && !screen.IsStartTextVisible()) ||
           (m_level.state == Level::kStateResumed && screen.IsStartTextVisible());
}

void LevelBehaviour::Draw(LevelObject& object, bool ghost, float frameTime)
{
    if (!g_renderer)
        return;
    if (!object.Has(kFlagBackground) && !object.IsVisibleIn(m_level.Controller().GetCameraView()))
        return;
    if (object.Is(ObjectClass::EffectSpot)) {
        QueueEffects(object);
        return;
    }
    if (object.Is(ObjectClass::Worker) && object.subclass == 3) {
        // Drawn once, over every other object: deferred to the top layer,
        // then drawn when that layer comes.
        auto& top = m_level.topObjects;
        // The first call only queues the worker and the second finds it queued and draws it. An
        // entry left over from an earlier frame would make it draw in its ordinary turn instead.
        if (std::find(top.begin(), top.end(), &object) == top.end()) {
            top.push_back(&object);
            return;
        }
    }
    // Must come before the texture is bound, because the clock's own Draw binds another texture
    // and changes the sampler flags.
    if (m_level.IsNormalMode() && object.Is(ObjectClass::Respawning) && !object.Has(kFlagSway) &&
        object.respawn[0] > 1 && object.respawn[1] > 1)
        DrawRespawnClock(object);

    const Sprite* sprite = object.box.sprite;
    g_renderer->BindTexture(sprite ? sprite->m_texture : nullptr, 0);
    const Rect uv = object.box.uv;
    // For a moving object the scroll flag means travel or a slide, handled by MoveTexture, so its
    // UVs are not shifted here.
    const bool scrolled = object.Has(kFlagScroll) && !object.Has(kFlagSway) &&
                          !object.Has(kFlagMoving) && !object.Is(ObjectClass::Waypoint);
    if (scrolled) {
        object.box.uv = {uv.x1 + object.scrollOffset.x, uv.y1 + object.scrollOffset.y,
                         uv.x2 + object.scrollOffset.x, uv.y2 + object.scrollOffset.y};
        // Shifted UVs run past the sprite's edge and need the texture to repeat. The other branch
        // clears the flag so that it does not carry over to the next object.
        g_renderer->SetSamplerFlags(kSamplerWrap);
    } else {
        g_renderer->ClearSamplerFlags(kSamplerWrap);
    }

    if (object.Has(kFlagBackground))
        g_renderer->DrawCompositeBackground(object.box.colour);
    else if (object.animation && !object.Is(ObjectClass::Waypoint))
        DrawAnimated(object, ghost, frameTime);
    else
        DrawStill(object, ghost);

    if (scrolled)
        object.box.uv = uv;
    // A ghost is only a picture; the object's own draw queues its effects,
    // so they advance once a frame.
    if (!ghost)
        QueueEffects(object);
}

void LevelBehaviour::DrawAnimated(LevelObject& object, bool ghost, float frameTime)
{
    // A visible object is drawn only as itself and a hidden one only as a ghost.
    if (object.IsHidden() != ghost)
        return;
    ObjectAnimation& animation = *object.animation;
    // The frame advances during drawing, so an object culled by the camera view gets no advance
    // here. Ghosts and clocks pass a frame time of 0.
    if (!IsAnimationHeld())
        animation.Advance(frameTime, &object, m_jobs);
    const GameSettingsValues& settings = Settings();
    if (object.Has(kFlagShadow) && settings.shadowAlpha != 0) {
        // A copy, so the object's box is untouched. Its colour is black with the settings' alpha:
        // 96 gives 0x60000000. Drawn first, it lies under the object.
        OrientedBox shadow = object.box;
        shadow.colour = static_cast<uint32_t>(settings.shadowAlpha & 0xFF) << 24;
        shadow.centre.x -= settings.shadowOffset.x;
        shadow.centre.y -= settings.shadowOffset.y;
        shadow.Scale(settings.shadowSize, settings.shadowSize);
        DrawFrame(shadow, animation, false);
    }
    const bool additive = object.Has(kFlagAdditive);
    if (additive)
        SetBlend(1);
    // Saved because the ghost alpha and the worker's raise apply to this draw alone; keeping the
    // raise would lift the worker further every frame.
    const uint8_t alpha = object.box.Alpha();
    const Vec2 centre = object.box.centre;
    if (ghost)
        object.box.SetAlpha(kGhostAlpha);
    if (object.Is(ObjectClass::Worker))
        object.box.centre.y += settings.workerOffset * object.box.halfSize.y * kWorkerRaise;
    DrawFrame(object.box, animation, object.Has(kFlagReachable));
    object.box.SetAlpha(alpha);
    object.box.centre = centre;
    if (additive)
        SetBlend(0);
}

void LevelBehaviour::DrawStill(LevelObject& object, bool ghost)
{
    // Tiled objects are tested first, so neither the hidden nor the depleted flag stops them.
    if (object.Has(kFlagTiled)) {
        DrawTiled(object);
        return;
    }
    if (object.Has(kFlagDepleted))
        return;
    // A reachable object passes even when hidden, and is then drawn plainly below rather than as a
    // target. Unlike in DrawAnimated, a ghost keeps the alpha its caller gave it.
    if (object.IsHidden() != ghost && !object.Has(kFlagReachable))
        return;
    if (!object.IsHidden() && object.Has(kFlagReachable) && !object.Is(ObjectClass::Building)) {
        DrawTarget(object);
        return;
    }
    const bool additive = object.Has(kFlagAdditive);
    if (additive)
        SetBlend(1);
    DrawBox(object.box, &object);
    if (additive)
        SetBlend(0);
}

// Covers the camera view with one quad, repeating the sprite from the camera centre. A view 800
// wide centred on the camera with a sprite 200 wide gets UVs from -2 to 2, four repeats. A missing
// or zero size counts as 1 to avoid dividing by zero.
void LevelBehaviour::DrawTiled(const LevelObject& object) const
{
    const Rect view = m_level.Controller().GetCameraView();
    const Vec2 centre = m_level.Controller().GetCameraCentre();
    const Sprite* sprite = object.box.sprite;
    const float width = sprite && sprite->m_width > 0.0f ? sprite->m_width : 1.0f;
    const float height = sprite && sprite->m_height > 0.0f ? sprite->m_height : 1.0f;
    const Rect uv{(view.x1 - centre.x) / width, (view.y1 - centre.y) / height,
                  (view.x2 - centre.x) / width, (view.y2 - centre.y) / height};
    g_renderer->SetSamplerFlags(kSamplerWrap);
    g_renderer->DrawQuadCorners({view.x1, view.y1, 0.0f}, {view.x2, view.y1, 0.0f},
                                {view.x2, view.y2, 0.0f}, {view.x1, view.y2, 0.0f}, uv,
                                0xFFFFFFFFu);
    g_renderer->ClearSamplerFlags(kSamplerWrap);
}

// The box's alpha carries the pulse. The description's draw value and the kind of linked object
// decide whether that pulse shows in the target, in a glow over it, or in the linked object; an
// alpha of 200 makes the faint value 120.
void LevelBehaviour::DrawTarget(LevelObject& object)
{
    const uint8_t alpha = object.box.Alpha();
    const auto faint = static_cast<uint8_t>(alpha * 3 / 5);
    LevelObject* linked = object.linkedObject;
    const bool followUp =
        linked && !linked->Is(ObjectClass::Respawning) && !linked->Is(ObjectClass::Waypoint);
    const int how = object.description ? object.description->draw : 0;
    if (followUp || how == 2) {
        object.box.SetAlpha(255);
        DrawBox(object.box, &object);
        // With draw value 0 the ghost is the follow-up object; with 2 it appears only when the
        // linked object is a resource or waypoint.
        if (linked && (!followUp || how == 0)) {
            // The follow-up object shows faintly over the target.
            const uint8_t own = linked->box.Alpha();
            linked->box.SetAlpha(faint);
            Draw(*linked, true, 0.0f);
            linked->box.SetAlpha(own);
        }
    } else if (how == 1) {
        // Fades against the pulse: an alpha of 200 is drawn as 135, and 0 as fully opaque.
        object.box.SetAlpha(static_cast<uint8_t>(255 - faint));
        DrawBox(object.box, &object);
    } else if (how == 0) {
        object.box.SetAlpha(255);
        DrawBox(object.box, &object);
        object.box.SetAlpha(alpha);
        SetBlend(1);
        DrawBox(object.box, &object);
        SetBlend(0);
    }
    object.box.SetAlpha(alpha);
}

void LevelBehaviour::DrawRespawnClock(const LevelObject& resource)
{
    if (!m_level.respawnClocksMade) {
        // Set before the attempt, so a missing helper or sprite sheet is not looked up again for
        // each resource and frame.
        m_level.respawnClocksMade = true;
        for (int slot : {kHelperRespawn, kHelperRespawnSecond}) {
            const HelperDesc* desc = GetHelper(slot);
            if (!desc)
                continue;
            std::unique_ptr<LevelObject> helper = MakeHelperObject(*desc);
            if (!helper || !helper->animation) {
                LogMissingOnce("no such sprite sheet; no respawn clock", desc->texture);
                continue;
            }
            // Stopped, because the frame is set by hand from the waiting time.
            helper->animation->step = 0;
            m_level.respawnClocks[slot == kHelperRespawn ? 0 : 1] = std::move(helper);
        }
    }
    // One helper serves many resources, so its frame and position are set just before each draw.
    // Resources with a linked object use the second one.
    LevelObject* helper = m_level.respawnClocks[resource.linkedObject ? 1 : 0].get();
    if (!helper)
        return;
    helper->animation->currentFrame = RespawnClockFrame(resource, m_level.gameTime);
    helper->box.centre = {resource.box.centre.x, resource.box.centre.y - kRespawnClockDrop};
    Draw(*helper, false, 0.0f);
}
