/*
 * Finds what the cursor is over and shows its tooltip through the shared object hint.
 * ShowHoverTooltips asks the main controls first and the overlay only if they report nothing. The
 * message frame is a special case: hovering it shows no tooltip but fades it, and m_frameHovered
 * remembers this so that the alpha is restored once the cursor has left.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/application.h"
#include "engine/gui/gui_alpha.h"
#include "engine/data/string_table.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_hint.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_rect.h"
#include "engine/text/format.h"
#include "screens/level/hud_helpers.h"
#include "screens/level/mode_game.h"
#include "world/tables/bonus_info.h"

namespace {

constexpr float kCountdownMs = 512.0f;
constexpr float kHeadStartMs = 256.0f;
constexpr float kBelowCursor = 25.0f;
constexpr uint8_t kHoveredFrameAlpha = 64;

} // namespace

void ModeGame::ShowTooltip(Vec2 point, const std::u16string& text)
{
    if (!m_objectHint || text.empty())
        return;
    ObjectHintBox box;
    box.centre = point;
    box.corners = {Vec2{-20.0f, 80.0f}, Vec2{20.0f, 80.0f}, Vec2{20.0f, -80.0f},
                   Vec2{-20.0f, -80.0f}};
    PlaceObjectHint(text, box, kCountdownMs);
    // The hint is advanced by 256 ms as soon as it is placed, half of the 512 ms passed as its
    // countdown.
    m_objectHint->Update(kHeadStartMs);
}

void ModeGame::ShowHoverTooltips(Vec2 cursor)
{
    const bool frameWasHovered = m_frameHovered;
    m_frameHovered = false;
    if (!ShowHoverTooltip(m_controls, cursor))
        ShowHoverTooltip(m_overlay, cursor);
    // Full alpha is set only in the call where the hover ends, not on each call without one.
    if (frameWasHovered && !m_frameHovered)
        SetMessageFrameAlpha(255);
}

bool ModeGame::ShowHoverTooltip(const GUIControlList& list, Vec2 cursor)
{
    const GUIControl* hovered = list.GetHovered();
    // The frame and its head let clicks through to the level, so they are
    // never the hovered control; the one under the cursor counts.
    if (const GUIControl* under = list.GetUnderCursor();
        !hovered && under && (under == m_messages.frame || under == m_messages.frameHead)) {
        SetMessageFrameAlpha(kHoveredFrameAlpha);
        m_frameHovered = true;
        return true;
    }
    // False lets the caller try the overlay list next.
    if (!hovered || !g_stringTable)
        return false;
    const int id = hovered->GetId();
    // Bonus buttons take their text from the bonus table: id kBonusButtons + 2 shows bonus 2. A
    // missing entry shows nothing but still ends the search.
    if (id >= hud::kBonusButtons && id < hud::kBonusButtons + hud::kBonuses) {
        if (const BonusInfo* info = GetBonusInfo(id - hud::kBonusButtons))
            ShowTooltip(hovered->GetCentre(), info->desc);
        return true;
    }
    std::string key;
    // Id 7 looks up the text "control007" and the offset "if_gm_control007_y". With the cursor at
    // y 100 and an offset of 10 the tooltip is placed at 100 - 25 - 10 = 65.
    FormatString(key, "control%03d", id);
    const std::u16string& text = g_stringTable->GetByAsciiKey(key);
    if (!text.empty()) {
        std::string offset;
        FormatString(offset, "if_gm_control%03d_y", id);
        ShowTooltip({cursor.x, cursor.y - kBelowCursor - hud::Value(offset, 0.0f)}, text);
    }
    // A hovered control without a text also returns true, so the overlay is not asked in its
    // place.
    return true;
}

void ModeGame::SetMessageFrameAlpha(uint8_t alpha)
{
    for (GUIControl* control : {static_cast<GUIControl*>(m_messages.frame),
                                static_cast<GUIControl*>(m_messages.frameHead),
                                static_cast<GUIControl*>(m_messages.head)}) {
        if (control)
            control->SetColour(WithAlpha(control->GetColour(), alpha));
    }
}
