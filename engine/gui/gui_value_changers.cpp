/*
 * Moves a control's property from one value to another over time. FiniteChanger::Step adds up the
 * time, turns it into an eased fraction and hands that to Write, where each kind of changer blends
 * its own values; the scalar ones pass the result on to Store. Step returns true in the call that
 * writes the end value.
 */
#include "engine/gui/gui_value_changers.h"

#include <cmath>

#include "engine/gui/gui_alpha.h"
#include "engine/gui/gui_control.h"
#include "engine/gui/gui_rect.h"

namespace {

// Byte order of the channels in an ARGB value, as shifts for R, G, B, A.
constexpr std::array<int, 4> kChannelShifts{16, 8, 0, 24};

} // namespace

bool FiniteChanger::Step(float seconds, GUIControl& control)
{
    if (!m_active)
        return false;
    m_elapsed += seconds;
    float duration = m_durationOrSpeed;
    if (m_mode != 1)
        duration = m_durationOrSpeed > 0.0f ? DurationAtSpeed(m_durationOrSpeed) : 0.0f;
    // A zero duration, as from a speed of 0 or less, ends on the first step and never reaches the
    // division. The negated test also ends the change if the duration is NaN.
    if (m_instant || !(m_elapsed < duration)) {
        // Bypasses the easing, so the end value is reached whatever the easing gives at 1.
        Write(control, 1.0f);
        return true;
    }
    Write(control, m_easing(m_elapsed / duration));
    return false;
}

float ScalarChanger::DurationAtSpeed(float speed) const
{
    // Going from 20 to 60 at speed 2 takes 40 / 20 = 2 seconds.
    return std::fabs(m_from - m_to) / (speed * 10.0f);
}

void ScalarChanger::Write(GUIControl& control, float t)
{
    // std::lerp returns exactly m_to at t = 1, as Write has to.
    Store(control, std::lerp(m_from, m_to, t));
}

void AlphaChanger::Store(GUIControl& control, float value)
{
    control.SetColour(WithAlpha(control.GetColour(), OpacityToByte(value)));
}

void FontSizeChanger::Store(GUIControl& control, float value)
{
    control.SetFontSize(value);
}

void ScaleChanger::Store(GUIControl& control, float value)
{
    control.SetScale(value);
}

float RectChanger::DurationAtSpeed(float speed) const
{
    // Moving the first corner by (300, 400) at speed 1 takes 500 / 200 = 2.5 seconds. If only the
    // other corner moves, the duration is 0 and the rect jumps.
    return std::hypot(m_to.x1 - m_from.x1, m_to.y1 - m_from.y1) / (speed * 200.0f);
}

void RectChanger::Write(GUIControl& control, float t)
{
    // Copies the end rect at t = 1, so no rounding from the blend is left in it.
    control.SetRect(t == 1.0f ? m_to : LerpRect(m_from, m_to, t));
}

void ColorChanger::SetColors(uint32_t from, uint32_t to)
{
    // Write walks the same shift table, so an index means the same channel in both places.
    for (size_t i = 0; i < kChannelShifts.size(); ++i) {
        m_from[i] = static_cast<float>((from >> kChannelShifts[i]) & 0xFFu) / 255.0f;
        m_to[i] = static_cast<float>((to >> kChannelShifts[i]) & 0xFFu) / 255.0f;
    }
}

float ColorChanger::DurationAtSpeed(float speed) const
{
    // Does not depend on how far apart the colours are: speed 0.5 takes 0.2 seconds for any pair.
    return 1.0f / (speed * 10.0f);
}

void ColorChanger::Write(GUIControl& control, float t)
{
    uint32_t colour = 0;
    for (size_t i = 0; i < kChannelShifts.size(); ++i) {
        const uint8_t byte = OpacityToByte(std::lerp(m_from[i], m_to[i], t));
        colour |= static_cast<uint32_t>(byte) << kChannelShifts[i];
    }
    control.SetColour(colour);
}
