/*
 * Creates the signs drawn over the level on first use and keeps them moving. Every access goes
 * through the member Make, so no separate set-up call is needed. Animate works out the ornament's
 * pulse and Ornament applies it when placing the sign, so the size drawn is that of the latest
 * Animate call. The free functions compute colours and draw a sign at another frame without
 * disturbing its animation.
 */
#include "world/controller/scene_helpers.h"

#include <algorithm>
#include <cmath>

#include "world/objects/helper_object.h"
#include "world/objects/object_behaviour.h"
#include "world/tables/helpers_desc.h"

namespace {

constexpr float kOrnamentTurn = -0.06f; // degrees per ms
constexpr float kOrnamentScale = 1.125f;
constexpr float kOrnamentPulse = 0.125f;
constexpr float kOrnamentPulseRate = 0.002f;
constexpr float kOrnamentAlphaRate = 0.0025f;

std::unique_ptr<LevelObject> Make(const HelperDesc* desc)
{
    return desc ? MakeHelperObject(*desc) : nullptr;
}

} // namespace

void SceneHelpers::Make()
{
    if (m_made)
        return;
    // Set before creating anything, so a sign that can't be made stays null and is not tried
    // again.
    m_made = true;
    // The :: is needed because the member Make hides the function of the same name above.
    m_queue = ::Make(GetHelper(kHelperQueue));
    for (int i = 0; i < kSelectors; ++i)
        m_selectors[static_cast<size_t>(i)] = ::Make(GetSelectorHelper(i));
    m_ornament = ::Make(GetHelper(kHelperObjective));
}

LevelObject* SceneHelpers::Queue()
{
    Make();
    return m_queue.get();
}

LevelObject* SceneHelpers::Selector(int slot)
{
    Make();
    // Slot 0 stands in for a bad or empty slot; the result is null if slot 0 is empty too.
    if (slot < 0 || slot >= kSelectors || !m_selectors[static_cast<size_t>(slot)])
        slot = 0;
    return m_selectors[static_cast<size_t>(slot)].get();
}

LevelObject* SceneHelpers::Ornament(Vec2 centre, float half)
{
    Make();
    if (!m_ornament)
        return nullptr;
    OrientedBox& box = m_ornament->box;
    const float pulsed = half * m_ornamentPulse;
    // Passing the current angle back keeps the turn built up by Animate.
    box.Set(centre, {pulsed, pulsed}, box.angle);
    return m_ornament.get();
}

void SceneHelpers::Animate(float frameTime, uint32_t applicationMs)
{
    Make();
    for (auto& selector : m_selectors)
        if (selector && selector->animTime[0] != 0)
            selector->box.Rotate(static_cast<float>(selector->animTime[0]) * 0.001f * frameTime);
    if (m_ornament) {
        const auto ms = static_cast<float>(applicationMs);
        // Swings between 1.0 and 1.25, so a half width of 40 is drawn as 40 to 50.
        m_ornamentPulse = kOrnamentScale + kOrnamentPulse * std::sin(kOrnamentPulseRate * ms);
        m_ornament->box.Rotate(kOrnamentTurn * frameTime);
        m_ornament->box.SetAlpha(OrnamentAlpha(applicationMs));
    }
    if (m_queue && m_queue->animation)
        m_queue->animation->Advance(frameTime);
}

uint32_t SelectorColour(float fill, bool ready)
{
    if (fill < 1.0f) {
        // Half the costs in stock give 127.5, cut to 127, and the colour 0x80FF7F00.
        const auto green = static_cast<uint32_t>(std::clamp(fill, 0.0f, 1.0f) * 255.0f);
        return 0x80000000u | 0x00FF0000u | (green << 8);
    }
    return (ready ? 0xFF000000u : 0x68000000u) | 0x0000FF00u;
}

uint8_t OrnamentAlpha(uint32_t applicationMs)
{
    // At a sine of 1 this is -64 and the alpha 192; at -1 the alpha is 64.
    const float pulse =
        std::trunc(-64.0f * std::sin(kOrnamentAlphaRate * static_cast<float>(applicationMs)));
    return static_cast<uint8_t>(std::clamp(128.0f - pulse, 0.0f, 255.0f));
}

void DrawShiftedFrame(LevelObject& sign, int shift, ObjectBehaviour& behaviour)
{
    ObjectAnimation* animation = sign.animation.get();
    if (!animation) {
        behaviour.Draw(sign, false, 0.0f);
        return;
    }
    const int frame = animation->currentFrame;
    const float timer = animation->timer;
    // Frame 6 shifted by 3 in a count of 8 becomes 1; a zero count skips the division.
    if (const int count = animation->EndFrame(); count > 0)
        animation->currentFrame = (frame + shift) % count;
    behaviour.Draw(sign, false, 0.0f);
    animation->currentFrame = frame;
    animation->timer = timer;
}
