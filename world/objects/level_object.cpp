/*
 * Builds, resets and copies level objects, and keeps texture name, sprite and box in step. Init,
 * SetTexture and ChangeTexture all go through SetSpriteName, so the name and the sprite pointer
 * change together, and each then decides how the box follows. FreeParts runs from Init and from
 * the destructor, which lets an object be initialised again in place without leaving a sound
 * playing. Sprites and sounds come from global objects that may be null, so a missing one leaves a
 * null sprite or skips the stop call.
 */
#include "world/objects/level_object.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/platform/render_device_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"
#include "world/objects/level_effect.h"
#include "world/objects/worker_job.h"
#include "world/tables/anim_desc.h"
#include "world/tables/object_desc.h"
#include "world/tables/particle_info.h"

namespace {

// Y points up, so y1 is the larger value; SetFromRect makes this centre (0, 0) and half size (640,
// 384).
constexpr Rect kFullScreen{-640.0f, 384.0f, 640.0f, -384.0f};
constexpr float kMiniGameHitMargin = 16.0f;

// Null for an empty name, an absent registry or a failed look-up; the box code accepts a null
// sprite.
Sprite* LookUpSprite(std::string_view name)
{
    return g_spriteRegistry && !name.empty() ? g_spriteRegistry->Get(name) : nullptr;
}

bool IsComposite(const Sprite* sprite)
{
    return sprite && sprite->m_texture && (sprite->m_texture->m_flags & kTextureComposite);
}

void ResizeAround(OrientedBox& box, int width, int height)
{
    box.Set(box.centre, {width * 0.5f, height * 0.5f}, box.angle);
}

} // namespace

LevelObject::LevelObject(std::string_view texture)
{
    Init(texture);
}

LevelObject::~LevelObject()
{
    FreeParts();
}

void LevelObject::Init(std::string_view name)
{
    // The parts go first: with no animation and the flags cleared below, FitToSprite takes the
    // whole sprite and not one frame cell.
    FreeParts();
    subclass = 2;
    objectClass = ObjectClass::Plain;
    flags = 0;
    SetSpriteName(name);
    if (IsComposite(box.sprite))
        flags |= kFlagBackground;
    if (Has(kFlagBackground))
        box.SetFromRect(kFullScreen);
    else
        FitToSprite();
    box.colour = 0xFFFFFFFFu;
    fadeValue = 0.0f;
    fadeDirection = 0;
    respawn = {};
    animTime = {};
    links = {};
    backLinks = {};
    objLink = 0;
    respTime = 0;
    startTime = 0;
    soundId = 0;
    linkedObject = nullptr;
    backPointer = nullptr;
    pathNode = nullptr;
    selector = nullptr;
}

void LevelObject::FreeParts()
{
    job.reset();
    animation.reset();
    attachedEffect.reset();
    message.reset();
    particleEffect.reset();
    if (loopingSound != 0 && g_audio)
        g_audio->StopSound(loopingSound);
    // Cleared even without an audio object, so the next FreeParts does not stop the same handle
    // again.
    loopingSound = 0;
}

// The box is copied with its sprite pointer, so no registry look-up is needed. The target must be
// another object: resetting its animation would otherwise destroy the source's before it is read.
void LevelObject::CopyTo(LevelObject& target) const
{
    target.flags = flags;
    target.id = id;
    target.objectClass = objectClass;
    target.subclass = subclass;
    target.box = box;
    target.texSpeed = texSpeed;
    target.scrollOffset = scrollOffset;
    target.respawn = respawn;
    target.animTime = animTime;
    target.links = links;
    target.backLinks = backLinks;
    target.objLink = objLink;
    target.textureName = textureName;
    // Dropped first, so a target loses its old animation when the source has none.
    target.animation.reset();
    if (animation) {
        target.animation = std::make_unique<ObjectAnimation>(*animation);
        // Only the gathered time restarts; the copy stays on the source's current frame.
        target.animation->timer = 0.0f;
    }
    target.message = message;
}

void LevelObject::SetSpriteName(std::string_view name)
{
    textureName = name;
    box.sprite = LookUpSprite(name);
}

void LevelObject::SetTexture(std::string_view name)
{
    SetSpriteName(name);
    // Fitting first supplies the UVs and sets the angle to 0; a named size then replaces only the
    // dimensions. Without a sprite the old UVs and angle stay.
    FitToSprite();
    const AnimDesc* named = FindAnimDesc(textureName);
    if (named && named->width != 0 && named->height != 0)
        ResizeAround(box, named->width, named->height);
}

// Unlike SetTexture this never calls FitToSprite, so the box keeps its angle, and also its size
// unless the named animation gives both a width and a height.
void LevelObject::ChangeTexture(std::string_view name)
{
    SetSpriteName(name);
    if (box.sprite)
        box.uv = {box.sprite->m_u1, box.sprite->m_v1, box.sprite->m_u2, box.sprite->m_v2};
    const AnimDesc* named = FindAnimDesc(textureName);
    if (animation) {
        animation->currentFrame = 0;
        animation->timer = 0.0f;
        if (named) {
            // Each value overrides on its own: a record with 0 columns and 12 frames keeps the
            // present columns and ends the run at 12.
            if (named->columns > 0)
                animation->columns = named->columns;
            if (named->rows > 0)
                animation->rows = named->rows;
            if (named->frames > 0)
                animation->endFrame = named->frames;
            if (named->frameTime > 0)
                animation->frameTime = named->frameTime;
        }
        // Keeps the start inside the new run: start 9 with end 6 becomes 5. An end of 0 means the
        // whole sheet, so there is no bound to apply yet.
        if (animation->endFrame > 0)
            animation->startFrame = std::min(animation->startFrame, animation->endFrame - 1);
    }
    if (named && named->width != 0 && named->height != 0)
        ResizeAround(box, named->width, named->height);
}

void LevelObject::FitToSprite()
{
    const Sprite* sprite = box.sprite;
    if (!sprite)
        return;
    box.uv = {sprite->m_u1, sprite->m_v1, sprite->m_u2, sprite->m_v2};
    float width = sprite->m_width;
    float height = sprite->m_height;
    // Needs both the flag and the animation. A 256 x 512 sprite on a 4 x 8 sheet has 64 x 64
    // cells, hence a half size of 32 x 32.
    if (Has(kFlagAnimated) && animation && !Is(ObjectClass::Waypoint)) {
        width /= static_cast<float>(std::max(animation->columns, 1));
        height /= static_cast<float>(std::max(animation->rows, 1));
    }
    box.Set(box.centre, {width * 0.5f, height * 0.5f}, 0.0f);
}

bool LevelObject::HitTest(Vec2 point, bool miniGame) const
{
    return box.ContainsInEllipse(point, miniGame ? kMiniGameHitMargin : 0.0f);
}

bool LevelObject::IsVisibleIn(const Rect& view) const
{
    // Compares the upright bounds of the four turned corners, so a tilted box can count as visible
    // when only its bounds reach the view. Touching an edge also counts.
    const std::array<Vec2, 4> points = box.CornerPoints();
    float left = points[0].x, right = points[0].x, bottom = points[0].y, top = points[0].y;
    for (const Vec2& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return !(right < view.x1 || left > view.x2 || top < view.y2 || bottom > view.y1);
}

Vec2 LevelObject::GetAnchorOffset() const
{
    const ObjectDesc* desc = nullptr;
    // The object's own class decides first: a resource or building without a description gives (0,
    // 0) and does not fall back to its back pointer.
    if (Is(ObjectClass::Respawning) || Is(ObjectClass::Building))
        desc = description;
    else if (backPointer && backPointer->Is(ObjectClass::Respawning))
        desc = backPointer->description;
    return desc ? Vec2{0.0f, -static_cast<float>(desc->offs)} : Vec2{};
}

std::unique_ptr<LevelEffectItem> LevelObject::AttachEffect(std::string_view name)
{
    // Moved out before the new item is made, so the caller receives the old effect even when the
    // new name yields none.
    std::unique_ptr<LevelEffectItem> previous = std::move(attachedEffect);
    attachedEffect = std::make_unique<LevelEffectItem>(name, box.centre);
    flags |= kFlagHasEffect;
    if (!attachedEffect->GetEffect()) {
        attachedEffect.reset();
        flags &= ~kFlagHasEffect;
    }
    return previous;
}

void LevelObject::SetParticleInfo(int particleId)
{
    subclass = static_cast<uint16_t>(particleId);
    // Ends the old effect at once, so AttachEffect below has no previous item to hand back and its
    // result can be dropped.
    attachedEffect.reset();
    flags &= ~kFlagHasEffect;
    const ParticleInfo* info = FindParticleInfo(particleId);
    if (!info)
        return;
    (void)AttachEffect(info->effect);
    // AttachEffect leaves this null when the entry's effect cannot be found.
    if (attachedEffect)
        attachedEffect->offset = {info->x, info->y};
}
