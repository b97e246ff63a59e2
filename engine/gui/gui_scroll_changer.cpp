/*
 * Moves a control's UV rect by a fixed amount on each call, ignoring the elapsed time, and folds
 * it back before the coordinates grow large.
 */
#include "engine/gui/gui_scroll_changer.h"

#include "engine/gui/gui_control.h"

namespace {

// Shifts both coordinates by a whole unit when the first leaves -1..1.
void Wrap(float& first, float& second)
{
    // The second coordinate follows the first, so the span is kept: -1.25 and -0.25 become -0.25
    // and 0.75.
    if (first < -1.0f) {
        first += 1.0f;
        second += 1.0f;
    } else if (first > 1.0f) {
        first -= 1.0f;
        second -= 1.0f;
    }
}

} // namespace

bool TCInfChanger::Step(float, GUIControl& control)
{
    if (!m_active)
        return false;
    Rect uv = control.GetUVRect();
    uv.x1 += m_durationOrSpeed * m_tcx;
    uv.x2 += m_durationOrSpeed * m_tcx;
    uv.y1 += m_durationOrSpeed * m_tcy;
    uv.y2 += m_durationOrSpeed * m_tcy;
    Wrap(uv.x1, uv.x2);
    Wrap(uv.y1, uv.y2);
    control.SetUVRect(uv);
    control.SetUVWrap(true);
    return false;
}
