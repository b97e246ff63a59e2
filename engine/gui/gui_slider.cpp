/*
 * Maps a mouse position to a value between two bounds and draws the value back as a thumb on a
 * three-part track. OnEvent starts a drag on a press and passes that press and later moves to
 * FollowMouse, which writes m_value; Draw only reads it. For a horizontal slider both use the same
 * travel, the track's length less its height, so the thumb keeps up with the mouse.
 */
#include "engine/gui/gui_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/data/xml_document.h"
#include "engine/gui/gui_layout.h"
#include "engine/gui/gui_layout_values.h"
#include "engine/platform/input_event.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace {

// Sprite fractions: the track's share of the height, the thumb's span.
constexpr float kTrackShare = 30.0f / 64.0f;
// The thumb spans 34/64 of the sprite's width and the part below the track is 34/64 of its height,
// so on a square sprite it is cut out square.
constexpr float kThumbLeft = 15.0f / 64.0f;
constexpr float kThumbRight = 49.0f / 64.0f;
// An end piece is a quarter of the sprite, 16/64, beside a track 30/64 high; 16 / 30 is 8 / 15,
// which keeps the ends of a square sprite undistorted.
constexpr float kCapPerHeight = 8.0f / 15.0f;
constexpr float kThumbPerHeight = 34.0f / 30.0f;

// Where position lies between low and low + span, 0 to 1; 0 for an empty
// span.
float ShareOf(float position, float low, float span)
{
    // Reached when a horizontal track is no longer than it is high, which leaves the thumb no room
    // to travel.
    if (!(span > 0.0f))
        return 0.0f;
    return std::clamp((position - low) / span, 0.0f, 1.0f);
}

} // namespace

GUISlider::GUISlider(const XmlDocument& doc, const GUIControl* parent)
    : GUIControl(doc.GetInt("id", 0), kControlSlider)
{
    m_tag = doc.GetInt("tag", 0);
    SetSprite(ReadLayoutSprite(doc, "spr"));
    m_shader = ReadLayoutShader(doc);
    LayoutPlacement placement = ReadLayoutPlacement(doc, parent);
    TakeSizeFromSprite(placement, m_sprite, 1.0f, kTrackShare);
    m_rect = LayoutRect(placement);
    m_vertical = HasLetter(doc.GetString("flags"), kLayoutVertical);
}

void GUISlider::SetValue(float value)
{
    // With the bounds in reverse order this yields the minimum, whereas std::clamp would be
    // undefined.
    m_value = std::max(m_minimum, std::min(value, m_maximum));
}

void GUISlider::SetRange(float minimum, float maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    // Runs after both bounds are stored: a value of 50 becomes 20 when the range changes to 0..20.
    SetValue(m_value);
}

bool GUISlider::OnEvent(int type, int, Vec2 cursor)
{
    switch (type) {
    case kEventLeftDown:
        // The value jumps to the cursor on the press itself, without waiting for a move.
        m_dragging = true;
        FollowMouse(cursor);
        return true;
    case kEventLeftUp: m_dragging = false; return true;
    case kEventMouseMove:
        if (!m_dragging)
            return false;
        FollowMouse(cursor);
        return true;
    default: return false;
    }
}

void GUISlider::FollowMouse(Vec2 mouse)
{
    // For a horizontal track from x = 0 to 200 and 30 high, the travel starts at 15 and spans 170,
    // so a mouse at x = 100 gives a share of 0.5.
    const float height = m_rect.y2 - m_rect.y1;
    // The thumb's centre stays half a track height inside either end.
    const float share =
        m_vertical ? ShareOf(mouse.y, m_rect.y1, height)
                   : ShareOf(mouse.x, m_rect.x1 + height / 2.0f, m_rect.x2 - m_rect.x1 - height);
    // The share is already within 0..1, so the value isn't passed through SetValue.
    m_value = m_minimum + (m_maximum - m_minimum) * share;
}

void GUISlider::Draw()
{
    if (!m_sprite || !g_renderer)
        return;
    g_renderer->BindTexture(m_sprite->m_texture, 0);
    g_renderer->SetShader(m_shader);
    const Rect& r = m_rect;
    const float u1 = m_sprite->m_u1;
    const float v1 = m_sprite->m_v1;
    const float du = std::fabs(u1 - m_sprite->m_u2);
    const float dv = std::fabs(v1 - m_sprite->m_v2);
    const float height = std::fabs(r.y1 - r.y2);
    const float cap = height * kCapPerHeight;
    const float t = v1 + dv * kTrackShare;
    constexpr uint32_t kWhite = 0xFFFFFFFFu;
    // y2 is the top edge, so it comes first to meet v1. The ends keep their proportions, 16 wide
    // for a height of 30, and the middle piece takes up the remaining length.
    g_renderer->DrawQuad({r.x1, r.y2, r.x1 + cap, r.y1}, {u1, v1, u1 + du / 4.0f, t}, kWhite);
    g_renderer->DrawQuad({r.x1 + cap, r.y2, r.x2 - cap, r.y1},
                         {u1 + du / 4.0f, v1, u1 + 3.0f * du / 4.0f, t}, kWhite);
    g_renderer->DrawQuad({r.x2 - cap, r.y2, r.x2, r.y1}, {u1 + 3.0f * du / 4.0f, v1, u1 + du, t},
                         kWhite);
    const float range = m_maximum - m_minimum;
    // Equal bounds would divide by 0, so the thumb then rests at the left end.
    const float share = range != 0.0f ? (m_value - m_minimum) / range : 0.0f;
    const float side = height * kThumbPerHeight;
    // On that same 200 x 30 track a share of 0.5 puts the left edge at 85; with a side of 34 the
    // thumb reaches 119 and stands out 2 above and below the track.
    const float left = r.x1 + (r.x2 - (r.y2 - r.y1) - r.x1) * share;
    const float centre = (r.y1 + r.y2) / 2.0f;
    g_renderer->DrawQuad({left, centre + side / 2.0f, left + side, centre - side / 2.0f},
                         {u1 + du * kThumbLeft, t, u1 + du * kThumbRight, m_sprite->m_v2}, kWhite);
}
