/*
 * Manages the two effects an object can own: the particles belonging to its texture and one
 * attached by name. Stopping an effect gently moves its ownership to the level's list, where it
 * plays out after the object has let go. While an object owns an effect, QueueEffects hands the
 * level a plain pointer to it during drawing.
 */
#include <cstdio>

#include "engine/effects/particle_effect.h"
#include "world/behaviour/level_behaviour.h"
#include "world/level/level.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"
#include "world/tables/object_desc.h"
#include "world/tables/object_particles.h"

namespace {

// The objective sign stays below the level screen's top panels: lower over
// the middle, higher over the panel gaps.
float ObjectiveSignLimit(float x)
{
    return (x > -440.0f && x < -180.0f) || (x > 210.0f && x < 365.0f) ? 275.0f : 260.0f;
}

} // namespace

// Accepts null, so callers can pass an object's effect without testing for one.
void LevelBehaviour::ReleaseEffectItem(std::unique_ptr<LevelEffectItem> item)
{
    if (!item)
        return;
    if (ParticleEffect* effect = item->GetEffect())
        effect->Stop();
    m_level.effects.Append(std::move(item));
}

void LevelBehaviour::AttachEffect(LevelObject& object, std::string_view name)
{
    ReleaseEffectItem(object.AttachEffect(name));
    if (name != "objective" || !object.attachedEffect)
        return;
    Vec2& offset = object.attachedEffect->offset;
    offset = object.GetAnchorOffset();
    if (m_level.Screen().IsWideScreen())
        return;
    const float x = object.box.centre.x + offset.x;
    const float y = object.box.centre.y + offset.y;
    const float limit = ObjectiveSignLimit(x);
    // With the centre at x 0, y 250 and an offset of 40, the sign would stand at 290; the limit of
    // 260 cuts the offset to 10.
    if (y > limit)
        offset.y -= y - limit;
}

// At once destroys the effect with its live particles; otherwise they play out.
void LevelBehaviour::DetachEffect(LevelObject& object, bool atOnce)
{
    object.flags &= ~kFlagHasEffect;
    if (atOnce)
        object.attachedEffect.reset();
    else
        ReleaseEffectItem(std::move(object.attachedEffect));
}

void LevelBehaviour::SetParticles(LevelObject& object, bool on)
{
    if (!on) {
        ReleaseEffectItem(std::move(object.particleEffect));
        return;
    }
    // Running particles are kept, so repeated calls do not restart them.
    if (object.particleEffect)
        return;
    const ObjectParticles* entry = FindObjectParticles(object.textureName);
    if (!entry)
        return;
    auto item = std::make_unique<LevelEffectItem>(entry->par, object.box.centre);
    if (!item->GetEffect())
        return;
    item->offset = {entry->x, entry->y};
    object.particleEffect = std::move(item);
}

void LevelBehaviour::PlayDoneEffect(LevelObject& object)
{
    object.flags &= ~kFlagHasEffect;
    ReleaseEffectItem(std::move(object.attachedEffect));
    const LevelObject* linked = object.linkedObject;
    if (linked && linked->Is(ObjectClass::Building)) {
        m_level.PlayEffect("build", object.box.centre);
        return;
    }
    // A positive value picks a numbered effect, 7 giving "collect07"; a negative one plays
    // nothing.
    const int collect = object.description ? object.description->coll : 0;
    if (collect > 0) {
        char name[24];
        std::snprintf(name, sizeof name, "collect%02d", collect);
        m_level.PlayEffect(name, object.box.centre);
    } else if (collect == 0 && !(linked && linked->Is(ObjectClass::Respawning))) {
        m_level.PlayEffect("collect", object.box.centre);
    }
}

void LevelBehaviour::QueueEffects(LevelObject& object)
{
    if (object.particleEffect) {
        object.particleEffect->point = object.box.centre;
        // The list borrows the pointer, so it must not be used after the object drops the effect.
        m_level.objectEffects.push_back(object.particleEffect.get());
    }
    if (!object.attachedEffect || object.Is(ObjectClass::FogPatch))
        return;
    // A finished effect is dropped before it can be queued.
    if (!object.attachedEffect->IsAlive()) {
        object.attachedEffect.reset();
        object.flags &= ~kFlagHasEffect;
        return;
    }
    object.attachedEffect->point = object.box.centre;
    m_level.objectEffects.push_back(object.attachedEffect.get());
}
