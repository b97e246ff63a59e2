/*
 * Runs a value towards 0 or a maximum and draws it as a partly filled bar. Start sets the range
 * and both values; Update then feeds the frame time through AddToValue, the path Advance uses too,
 * and lets the shown value follow even while paused. Draw lays the empty image over the whole rect
 * and hands the shown fraction to DrawFill, which puts the full image and an optional cap on top.
 */
#include "engine/gui/gui_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/data/xml_document.h"
#include "engine/gui/gui_alpha.h"
#include "engine/gui/gui_layout.h"
#include "engine/gui/gui_layout_values.h"
#include "engine/gui/gui_progress_placement.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

GUIProgressBar::GUIProgressBar(int id, float x, float y, float w, float h, Sprite* sprite,
                               bool vertical, bool paused)
    : GUIControl(id, kControlProgressBar), m_vertical(vertical), m_paused(paused)
{
    m_passThrough = true;
    m_enabled = false;
    SetSprite(sprite);
    m_rect = {x, y, x + w, y + h};
}

GUIProgressBar::GUIProgressBar(const XmlDocument& doc, const GUIControl*)
    : GUIProgressBar(doc.GetInt("id", 0), 0.0f, 0.0f, 0.0f, 0.0f, nullptr, false, true)
{
    m_tag = doc.GetInt("tag", 0);
    m_smoothing = doc.GetInt("smooth", 0);
    m_endCap = doc.GetInt("fancy", 0);
    m_colour = ReadLayoutColour(doc, "color", 0xFFFFFFFFu);
    SetSprite(ReadLayoutSprite(doc, "spr"));
    m_shader = ReadLayoutShader(doc);
    m_rect = ReadProgressRect(doc, m_sprite, 1.0f);
    m_vertical = HasLetter(doc.GetString("flags"), kLayoutVertical);
}

// A direction of 0 counts as down. The shown value jumps with the real one, so a restarted bar
// doesn't trail from its last run.
void GUIProgressBar::Start(int maximum, int direction)
{
    m_direction = direction;
    m_maximum = static_cast<float>(maximum);
    m_done = false;
    m_value = direction <= 0 ? m_maximum : 0.0f;
    m_shownValue = m_value;
}

// A negative amount moves the value back, at most to the starting end, and leaves m_done as it is;
// clearing that takes Start or SetDone. Counting down from 100, an amount of 150 gives 0 and done.
void GUIProgressBar::AddToValue(float amount)
{
    if (m_direction <= 0) {
        m_value -= amount;
        if (m_value <= 0.0f) {
            m_value = 0.0f;
            m_done = true;
        } else if (m_value > m_maximum) {
            m_value = m_maximum;
        }
        return;
    }
    m_value += amount;
    if (m_value >= m_maximum) {
        m_value = m_maximum;
        m_done = true;
    } else if (m_value < 0.0f) {
        m_value = 0.0f;
    }
}

float GUIProgressBar::GetRemaining() const
{
    return m_direction <= 0 ? m_value : m_maximum - m_value;
}

void GUIProgressBar::Update(float frameTime)
{
    GUIControl::Update(frameTime);
    if (!m_paused)
        AddToValue(frameTime);
    if (m_smoothing <= 0) {
        m_shownValue = m_value;
        return;
    }
    const float gap = m_value - m_shownValue;
    if (gap == 0.0f)
        return;
    // With a smoothing of 5, a frame of 20 ms moves the shown value by 4. A gap of 3 is smaller
    // than that step, so it is closed exactly instead of being overshot.
    const float step = std::copysign(frameTime / static_cast<float>(m_smoothing), gap);
    if (std::fabs(step) <= std::fabs(gap))
        m_shownValue += step;
    else
        m_shownValue = m_value;
}

void GUIProgressBar::Draw()
{
    if (AlphaOf(m_colour) == 0 || !m_sprite || !g_renderer)
        return;
    g_renderer->BindTexture(m_sprite->m_texture, 0);
    g_renderer->SetShader(m_shader);
    const Rect uv{m_sprite->m_u1, m_sprite->m_v1, m_sprite->m_u2, m_sprite->m_v2};
    const float du = std::fabs(uv.x1 - uv.x2);
    const float dv = std::fabs(uv.y1 - uv.y2);
    const Rect emptyUV = m_vertical ? Rect{uv.x1, uv.y1, uv.x1 + du / 2.0f, uv.y2}
                                    : Rect{uv.x1, uv.y1, uv.x2, uv.y1 + dv / 2.0f};
    // White keeps the bar's tint off the empty image; only the alpha is shared with the fill.
    g_renderer->DrawQuad(m_rect, emptyUV, WithAlpha(0xFFFFFFFFu, AlphaOf(m_colour)));
    // Without a positive maximum there is no fraction to show.
    const float shown = m_smoothing > 0 ? m_shownValue : m_value;
    if (shown == 0.0f || !(m_maximum > 0.0f))
        return;
    DrawFill(1.0f - (m_maximum - shown) / m_maximum, uv, du, dv);
}

void GUIProgressBar::DrawFill(float fraction, const Rect& uv, float du, float dv)
{
    const Rect& r = m_rect;
    const float length = m_vertical ? std::fabs(r.y1 - r.y2) : std::fabs(r.x1 - r.x2);
    // A cap longer than the bar would turn the quads inside out.
    const float cap = std::clamp(static_cast<float>(m_endCap), 0.0f, length);
    // A non-zero cap implies a non-zero length, since it was clamped to it, so this never divides
    // by 0.
    const float share = cap != 0.0f ? cap / length : 0.0f;
    // The fraction is raised to start at the cap's share. Length 200, cap 20 and fraction 0.5 give
    // share 0.1, fraction 0.55 and fillShare 0.495: the fill ends at 99 and the cap at 119. As 99
    // / 200 is again 0.495, the fill uncovers the image at a fixed scale.
    if (cap != 0.0f)
        fraction = share + (1.0f - share) * fraction;
    const float fillShare = (1.0f - share) * fraction;
    if (!m_vertical) {
        const float end = r.x1 + (length - cap) * fraction;
        const float v = uv.y1 + dv / 2.0f;
        g_renderer->DrawQuad({r.x1, r.y1, end, r.y2}, {uv.x1, v, uv.x1 + fillShare * du, uv.y2},
                             m_colour);
        if (cap != 0.0f)
            g_renderer->DrawQuad({end, r.y1, end + cap, r.y2},
                                 {uv.x2 - share * du, v, uv.x2, uv.y2}, m_colour);
        return;
    }
    // The fill stands on y2 and grows towards larger y, for a rect whose y2 is the lower edge.
    const float end = r.y2 + (length - cap) * fraction;
    const float u = uv.x1 + du / 2.0f;
    g_renderer->DrawQuad({r.x1, end, r.x2, r.y2}, {u, uv.y2 - fillShare * dv, uv.x2, uv.y2},
                         m_colour);
    if (cap != 0.0f)
        g_renderer->DrawQuad({r.x1, end + cap, r.x2, end}, {u, uv.y2 - share * dv, uv.x2, uv.y2},
                             m_colour);
}
