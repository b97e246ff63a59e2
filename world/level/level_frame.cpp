/*
 * Runs one frame of the level: updating, moving and drawing. Update lets the behaviour act on
 * objects and then workers, and deletes the dead only after ForgetDead has cleared the links to
 * them. Draw walks the object list once, slipping overlays and workers in at their layers, and
 * leaves effects, fog patches and top objects for afterwards. The lists it collects on the way
 * hold plain pointers and are emptied as they are used.
 */
#include <algorithm>

#include "engine/effects/particle_effect.h"
#include "engine/render/renderer.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"
#include "world/objects/object_behaviour.h"

namespace {

bool IsDead(const LevelObject* object)
{
    return object && object->Has(kFlagDead);
}

void SetBlendMode(int mode)
{
    if (g_renderer)
        g_renderer->SetBlendMode(mode);
}

} // namespace

void Level::Update(float frameTime)
{
    for (size_t i = 0; i < objects.Size(); ++i)
        Behaviour().Update(objects[i], frameTime);
    for (size_t i = 0; i < workers.Size(); ++i)
        Behaviour().Update(workers[i], frameTime);
    ForgetDead();
    objects.DeleteDead();
    workers.DeleteDead();
}

void Level::MoveObjects(float frameTime)
{
    for (size_t i = 0; i < objects.Size(); ++i)
        Behaviour().Move(objects[i], frameTime);
    for (size_t i = 0; i < workers.Size(); ++i)
        Behaviour().Move(workers[i], frameTime);
}

// Must run before the lists delete anything, because it reads the dead flag through the very
// pointers it clears. The controller is told first, while the object still exists.
void Level::ForgetDead()
{
    bool any = false;
    for (const ObjectList* list : {&objects, &workers}) {
        for (size_t i = 0; i < list->Size(); ++i) {
            if ((*list)[i].Has(kFlagDead)) {
                any = true;
                Controller().ForgetObject((*list)[i]);
            }
        }
    }
    // Without a dead object no link can need clearing, so most of the work is skipped.
    if (!any)
        return;
    for (const ObjectList* list : {&objects, &workers}) {
        for (size_t i = 0; i < list->Size(); ++i) {
            LevelObject& object = (*list)[i];
            if (IsDead(object.linkedObject))
                object.linkedObject = nullptr;
            if (IsDead(object.backPointer))
                object.backPointer = nullptr;
        }
    }
    for (const auto& node : pathNodes) {
        if (IsDead(node->waypoint))
            node->waypoint = nullptr;
    }
    // Comes after the node loop, since a special node is dropped by the null waypoint left there.
    // The node itself stays in pathNodes.
    for (PathNode*& node : specialNodes) {
        if (node && !node->waypoint)
            node = nullptr;
    }
}

void Level::Draw(float frameTime)
{
    const bool map = mode == kModeMap;
    const bool hints = map || Controller().GetStateTime() < 0.0f;
    // While paused, effects are still drawn but do not advance. The map never counts as paused,
    // nor does a level whose start text is showing.
    const bool paused = !map && Screen().IsPausedByMenu() && !Screen().IsStartTextVisible();
    m_fogPatches.clear();
    const size_t count = objects.Size();
    // Objects deleted since the level was read leave both within the list.
    const size_t overlayLayer = std::min(static_cast<size_t>(std::max(objectCount, 0)), count);
    const size_t workersLayer = std::min(static_cast<size_t>(std::max(workerLayer, 0)), count);
    // Runs one step past the last object so that a layer equal to the count is still reached: with
    // 3 objects and workers at layer 3, they are drawn at i = 3, over all the objects.
    for (size_t i = 0; i <= count; ++i) {
        if (!map && i > 0 && i == overlayLayer) {
            Controller().UpdateFreeWorkerFlag();
            if (hints && !Screen().IsDimmerVisible())
                DrawOverlays();
        }
        if (!map && i == workersLayer) {
            groundEffects.Render(frameTime, !paused, true);
            SetBlendMode(kBlendAlpha);
            for (size_t w = 0; w < workers.Size(); ++w) {
                if (!workers[w].IsHidden())
                    Behaviour().Draw(workers[w], false, frameTime);
            }
        }
        if (i == count)
            break;
        LevelObject& object = objects[i];
        if (object.Is(ObjectClass::Waypoint))
            continue;
        // Fog patches are held back so that they cover the objects, the workers and the effects.
        if (object.Is(ObjectClass::FogPatch))
            m_fogPatches.push_back(&object);
        else
            Behaviour().Draw(object, false, frameTime);
    }

    // This empties objectEffects, so the second call below draws the fog's effects without
    // repeating these.
    RenderObjectEffects(frameTime, !paused);
    effects.Render(frameTime, !paused, true);
    SetBlendMode(kBlendAlpha);

    for (LevelObject* patch : m_fogPatches) {
        if (!patch->attachedEffect) {
            Behaviour().Draw(*patch, false, frameTime);
            continue;
        }
        // A patch that is fading has its effect stopped, but the item is still queued and
        // rendered.
        if (patch->fadeDirection != 0 && patch->attachedEffect->GetEffect())
            patch->attachedEffect->GetEffect()->Stop();
        objectEffects.push_back(patch->attachedEffect.get());
    }
    RenderObjectEffects(frameTime, !paused);
    SetBlendMode(kBlendAlpha);

    for (LevelObject* object : topObjects)
        Behaviour().Draw(*object, false, frameTime);
    topObjects.clear();
}

// Two passes, so that queue numbers lie over every selector and not just over those of earlier
// objects.
void Level::DrawOverlays()
{
    for (size_t i = 0; i < objects.Size(); ++i) {
        if (objects[i].Has(kFlagReachable | kFlagPulsing))
            Controller().DrawSelector(objects[i]);
    }
    for (size_t i = 0; i < objects.Size(); ++i) {
        if (objects[i].Has(kFlagQueued))
            Controller().DrawQueueNumber(objects[i]);
    }
}

void Level::RenderObjectEffects(float frameTime, bool advance)
{
    // Only neighbouring repeats are removed: A, A, B, A becomes A, B, A. The drawing order is
    // kept.
    objectEffects.erase(std::unique(objectEffects.begin(), objectEffects.end()),
                        objectEffects.end());
    for (LevelEffectItem* item : objectEffects)
        item->Render(frameTime, advance);
    objectEffects.clear();
}

void Level::DrawFog() const
{
    if (fogHeight <= 0 || !g_renderer)
        return;
    const float w = g_renderer->GetHalfWidth();
    const float h = g_renderer->GetHalfHeight(false);
    g_renderer->BindTexture(nullptr, 0);
    // The band hangs from the top edge: with a half height of 384 and a fog height of 100 it spans
    // 384 down to 284. Its lower colour is the same with the top byte, the alpha, set to 0, so the
    // fog thins out downwards.
    g_renderer->DrawGradientQuad({-w, h, w, h - static_cast<float>(fogHeight)}, fogColor,
                                 fogColor & 0x00FFFFFFu);
}
