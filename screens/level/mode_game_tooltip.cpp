#include <algorithm>
#include <cmath>
#include <string>

#include "engine/app/application.h"
#include "engine/data/string_table.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_hint.h"
#include "engine/gui/gui_rect.h"
#include "engine/text/format.h"
#include "screens/level/hud_helpers.h"
#include "screens/level/mode_game.h"
#include "world/tables/bonus_info.h"

namespace {

// The tooltip's box around the point, 64 x 96 once limited.
constexpr float kBoxWidth = 64.0f;
constexpr float kBoxHeight = 96.0f;
constexpr float kCountdownMs = 512.0f;
constexpr float kHeadStartMs = 256.0f;
constexpr float kBelowCursor = 25.0f;

} // namespace

void ModeGame::ShowTooltip(Vec2 point, const std::u16string& text)
{
    if (!m_objectHint || text.empty())
        return;
    const Rect& rect = m_objectHint->GetRect();
    const float width = std::fabs(rect.x2 - rect.x1);
    const float height = std::fabs(rect.y1 - rect.y2);
    const Vec2 centre{point.x + width / 2.0f + kBoxWidth / 2.0f - 24.0f,
                      point.y + height / 2.0f + kBoxHeight / 2.0f - 12.0f};
    m_objectHint->SetVisible(true);
    m_controls.MoveToTop(m_objectHint);
    m_objectHint->ShowAt(centre.x - 15.0f, centre.y - 12.5f, 30.0f, 25.0f, text, kCountdownMs, -1);
    m_objectHint->SetRect(RectSetCentre(m_objectHint->GetRect(), centre));
    m_objectHint->Update(kHeadStartMs);
}

bool ModeGame::ShowHoverTooltip(const GUIControlList& list, Vec2 cursor)
{
    const GUIControl* hovered = list.GetHovered();
    if (!hovered || !g_stringTable)
        return false;
    const int id = hovered->GetId();
    if (id >= hud::kBonusButtons && id < hud::kBonusButtons + hud::kBonuses) {
        if (const BonusInfo* info = GetBonusInfo(id - hud::kBonusButtons))
            ShowTooltip(hovered->GetCentre(), info->desc);
        return true;
    }
    std::string key;
    FormatString(key, "control%03d", id);
    const std::u16string& text = g_stringTable->GetByAsciiKey(key);
    if (!text.empty()) {
        std::string offset;
        FormatString(offset, "if_gm_control%03d_y", id);
        ShowTooltip({cursor.x, cursor.y - kBelowCursor - hud::Value(offset, 0.0f)}, text);
    }
    return true;
}
