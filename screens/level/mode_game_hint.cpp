/*
 * Shows the hint of a level object above and to the right of its box. The box's corners give a
 * size held within limits, and together with the camera scale and the hint's own size that sets
 * the distance. A missing text or box fades the hint out.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/gui/gui_hint.h"
#include "engine/gui/gui_rect.h"
#include "screens/level/mode_game.h"
#include "world/level/level.h"
#include "world/level/level_controller_hooks.h"

namespace {

constexpr float kObjectHintMs = 3000.0f;
constexpr float kMinSide = 10.0f;
constexpr float kLeastSize = 64.0f;
constexpr float kMostSize = 96.0f;

// The first value of at least kMinSide, else the fallback.
float FirstWide(std::initializer_list<float> values, float fallback)
{
    // The order of the values matters: the first wide one wins, even if a later one is larger, and
    // negative differences are passed over.
    for (float value : values)
        if (value >= kMinSide)
            return value;
    return fallback;
}

// The width and height the box stands for, each within 64..96.
Vec2 ObjectHintSize(const ObjectHintBox& box)
{
    const std::array<Vec2, 4>& c = box.corners;
    // The corners may be turned, so several sides are tried. With c[0].x at 0 and c[1].x at 80 the
    // width is 80.
    const float w =
        FirstWide({c[1].x - c[0].x, c[1].x - c[2].x, c[0].y - c[1].y}, std::fabs(c[1].y - c[2].y));
    const float across = c[1].x - c[0].x;
    const float h = FirstWide({c[1].y - c[2].y, c[0].y - c[1].y},
                              across > kMinSide ? across : std::fabs(c[1].x - c[2].x));
    return {std::clamp(w, kLeastSize, kMostSize), std::clamp(h, kLeastSize, kMostSize)};
}

} // namespace

void ModeGame::ShowObjectHint(const std::u16string* text, const ObjectHintBox* box)
{
    if (!m_objectHint)
        return;
    if (!text || !box) {
        m_objectHint->FadeOut();
        return;
    }
    PlaceObjectHint(*text, *box, kObjectHintMs);
}

void ModeGame::PlaceObjectHint(const std::u16string& text, const ObjectHintBox& box,
                               float countdown)
{
    m_objectHint->SetVisible(true);
    m_controls.MoveToTop(m_objectHint);
    const Vec2 size = ObjectHintSize(box);
    const float zoom = m_level.Controller().GetCameraScale();
    const Rect& rect = m_objectHint->GetRect();
    // Copied now, because rect is a reference and ShowAt may change it.
    const float width = std::fabs(rect.x2 - rect.x1);
    const float height = std::fabs(rect.y1 - rect.y2);
    // At zoom 1, a hint 200 wide and a box size of 64 put the centre 100 + 32 - 24 = 108 to the
    // right.
    const Vec2 centre{box.centre.x + zoom * (width / 2.0f + size.x / 2.0f - 24.0f),
                      box.centre.y + zoom * (height / 2.0f + size.y / 2.0f - 12.0f)};
    m_objectHint->ShowAt(centre.x - 15.0f, centre.y - 12.5f, 30.0f, 25.0f, text, countdown, -1);
    // Centred again with whatever size ShowAt has left.
    m_objectHint->SetRect(RectSetCentre(m_objectHint->GetRect(), centre));
}
