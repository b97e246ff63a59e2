/*
 * Moves a control's opacity or centre linearly from where it is to a random target, picking the
 * next target when the period is up. Both steps return false on every path, and an inactive
 * changer leaves the control untouched.
 */
#include "engine/gui/gui_random_changers.h"

#include <cmath>

#include "engine/gui/gui_alpha.h"
#include "engine/gui/gui_control.h"
#include "engine/gui/gui_rect.h"
#include "engine/math/random.h"

namespace {

// Uniform in -1..1.
float RandomSigned()
{
    // Random() at 0 gives -1 and at kRandomMax gives 1.
    constexpr float kHalf = kRandomMax / 2.0f;
    return (static_cast<float>(Random()) - kHalf) / kHalf;
}

} // namespace

bool AlphaInfChanger::Step(float seconds, GUIControl& control)
{
    if (!m_active)
        return false;
    m_elapsed += seconds;
    const float period = m_durationOrSpeed;
    // Written as "not less" so that a period of 0 also ends here and never reaches the division
    // below.
    if (!(m_elapsed < period)) {
        m_from = static_cast<float>(AlphaOf(control.GetColour())) / 255.0f;
        // With an amplitude of 0.3 a draw at half of kRandomMax gives 0.7 + 0.15 = 0.85.
        m_to = (1.0f - m_amplitude) +
               m_amplitude * static_cast<float>(Random()) / static_cast<float>(kRandomMax);
        m_elapsed = 0.0f;
        return false;
    }
    const float opacity = m_from + (m_to - m_from) * m_elapsed / period;
    control.SetColour(WithAlpha(control.GetColour(), OpacityToByte(opacity)));
    return false;
}

bool PosInfChanger2::Step(float seconds, GUIControl& control)
{
    if (!m_active)
        return false;
    const float period = m_durationOrSpeed;
    if (!m_started) {
        m_centre = control.GetCentre();
        m_from = m_centre;
        m_started = true;
        // A full period counts as elapsed, so this first step already picks a target; m_target
        // holds none yet.
        m_elapsed = period;
    }
    m_elapsed += seconds;
    if (!(m_elapsed < period)) {
        m_from = control.GetCentre();
        // The vertical draw comes first; swapping the two would turn the same random sequence into
        // different points.
        const float vertical = RandomSigned();
        const float horizontal = RandomSigned();
        m_target = {m_centre.x + m_radius.x * horizontal, m_centre.y + m_radius.y * vertical};
        m_elapsed = 0.0f;
        return false;
    }
    const float t = m_elapsed / period;
    const Vec2 point{m_from.x + (m_target.x - m_from.x) * t,
                     m_from.y + (m_target.y - m_from.y) * t};
    const Rect& rect = control.GetRect();
    control.SetRect(
        RectFromCentre(point, std::fabs(rect.x1 - rect.x2), -std::fabs(rect.y1 - rect.y2)));
    return false;
}
