/*
 * Brings an object into its starting state and handles its messages and quest marks. Prepare
 * expects sprite, animation and flags to be loaded already, and relies on the respawn and effect
 * methods for the rest. Its steps are ordered: a respawn can change visibility, which the particle
 * step then reads.
 */
#include "engine/effects/particle_effect.h"
#include "engine/platform/log.h"
#include "world/behaviour/level_behaviour.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"
#include "world/objects/level_object.h"
#include "world/tables/object_desc.h"
#include "world/tables/selector_info.h"

namespace {

constexpr float kFogWarmUp = 1000.0f; // ms, twice, so fog is developed at the start

bool NeedsSprite(const LevelObject& object)
{
    return !object.textureName.empty() && !object.Is(ObjectClass::Waypoint) &&
           !object.Is(ObjectClass::EffectSpot) && !object.Is(ObjectClass::FogPatch);
}

// The first description found wins, from the object itself, then its back pointer, then its linked
// object, even if its fade is 0, which StepAlpha treats as immediate.
int FadeTimeOf(const LevelObject& object)
{
    const LevelObject* const sources[] = {&object, object.backPointer, object.linkedObject};
    for (const LevelObject* source : sources) {
        if (source && source->description)
            return source->description->fade;
    }
    return LevelObject::kFullFade;
}

} // namespace

void LevelBehaviour::LogMissingOnce(std::string_view what, const std::string& name)
{
    // The key joins message and name, so one name can still be logged for two different problems.
    if (m_logged.insert(std::string(what) + name).second)
        LogMissing(LogCategory::Textures, name, what);
}

void LevelBehaviour::Prepare(LevelObject& object)
{
    if (NeedsSprite(object) && !object.box.sprite)
        LogMissingOnce("no such sprite; the object is drawn without a picture", object.textureName);
    if (object.Has(kFlagAnimated) && !object.animation && !object.Is(ObjectClass::Waypoint))
        LogMissingOnce("animated object without an animation; drawn still",
                       object.textureName.empty() ? "object " + std::to_string(object.id)
                                                  : object.textureName);

    ObjectAnimation* animation = object.animation.get();
    // Both are read before StartRespawn may change the flags, so the later tests see the object as
    // it was loaded.
    const bool hidden = object.IsHidden();
    const bool done = object.Has(kFlagDone);
    if (object.Has(kFlagQuest))
        AttachEffect(object, "objective");
    // A resource that starts hidden is treated as just used up, so it begins by waiting for its
    // return.
    if (object.Is(ObjectClass::Respawning) && hidden && object.respawn[1] != 0 &&
        !object.Has(kFlagSway)) {
        object.flags |= kFlagDone | kFlagDepleted;
        StartRespawn(object);
    }
    if (object.Is(ObjectClass::Plain) && animation && !hidden && !done && object.CanRespawn()) {
        // EndFrame is one past the last frame: an end of 10 pauses at frame 9. Objects with a back
        // pointer wait at their first frame instead.
        animation->PauseAt(object.backPointer ? animation->startFrame : animation->EndFrame() - 1);
        object.flags |= kFlagDepleted;
    }
    if (object.Is(ObjectClass::Respawning) && object.Has(kFlagKeepVisibility) && animation && !done)
        animation->PauseAt(animation->startFrame);
    // A negative first value holds the animation at its start until UpdateResource sets it running
    // for a linked object.
    if (object.animTime[0] < 0 && animation)
        animation->PauseAt(animation->startFrame);
    if (object.Is(ObjectClass::FogPatch) && object.attachedEffect &&
        object.attachedEffect->GetEffect()) {
        object.attachedEffect->GetEffect()->Update(kFogWarmUp);
        object.attachedEffect->GetEffect()->Update(kFogWarmUp);
    }
    // Asked again rather than taken from the saved value, because StartRespawn may have shown the
    // object.
    if (!object.IsHidden())
        SetParticles(object, true);
    object.fadeTime = FadeTimeOf(object);
    if (!object.Is(ObjectClass::Waypoint) && !object.Is(ObjectClass::Worker) && !object.selector)
        object.selector = FindSelectorInfo(object.textureName);
}

// A message waits for its own trigger kind and is shown once. The copy lets the text number change
// without touching the stored record: text 10 with two destroyed quest objects shows 12.
void LevelBehaviour::TriggerDialog(LevelObject& object, int kind)
{
    if (!object.message || object.message->values[MessageRecord::kTrigger] != kind)
        return;
    MessageRecord record = *object.message;
    if (object.Has(kFlagDestroyQuest))
        record.values[MessageRecord::kText] += m_level.Controller().GetDestroyedQuestObjects();
    m_level.Screen().ShowMessage(record);
    object.message.reset();
    object.flags &= ~kFlagMessage;
}

// Starts from alpha 0 and leaves the pulse in StepAlpha to make the object appear. Buildings keep
// their alpha, and waypoints get only the dialog.
void LevelBehaviour::Reveal(LevelObject& object)
{
    if (!object.Is(ObjectClass::Waypoint) && !object.Is(ObjectClass::Building))
        object.box.SetAlpha(0);
    if (!object.Is(ObjectClass::Waypoint))
        object.flags |= kFlagReachable | kFlagPulsing;
    TriggerDialog(object, 0);
}

void LevelBehaviour::ClearQuestFlag(LevelObject& object)
{
    object.flags &= ~kFlagQuest;
    m_level.Screen().RefreshObjectives();
}
