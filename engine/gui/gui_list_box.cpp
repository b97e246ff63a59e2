/*
 * Draws a column of centred text rows over the frame of GUITilePic and lets a left press select
 * one. OnEvent and Draw both work from Top and RowHeight and put the middle of row i about i + 1
 * row heights below Top, so a change to the spacing in one has to be made in the other. The
 * selection is a plain index that may lie outside the rows, which HasSelection checks before the
 * highlight is drawn.
 */
#include "engine/gui/gui_list_box.h"

#include <cmath>

#include "engine/data/xml_document.h"
#include "engine/fonts/font_manager.h"
#include "engine/gui/gui_alpha.h"
#include "engine/gui/gui_faded_colour.h"
#include "engine/gui/gui_layout_values.h"
#include "engine/gui/gui_text.h"
#include "engine/platform/input_event.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

GUIListbox::GUIListbox(const XmlDocument& doc, const GUIControl* parent) : GUITilePic(doc, parent)
{
    m_kind = kControlListbox;
    m_passThrough = false;
    m_visible = true;
    m_enabled = true;
    m_selectionSprite = ReadLayoutSprite(doc, "sel");
    m_offset = doc.GetInt("offset", 0);
    m_font = doc.GetInt("font", 1);
    m_fontSize = ReadFontSize(doc);
    m_selectedTextColour = ReadLayoutColour(doc, "fca", 0xFF5F5F5Fu);
    m_textColour = ReadLayoutColour(doc, "fci", 0xFF282828u);
}

float GUIListbox::RowHeight() const
{
    return m_selectionSprite ? m_selectionSprite->m_height : 2.0f * m_fontSize;
}

bool GUIListbox::OnEvent(int type, int, Vec2 cursor)
{
    const float rowHeight = RowHeight();
    // The row height is a divisor below, so zero, a negative height or NaN ends here.
    if (type != kEventLeftDown || !(rowHeight > 0.0f))
        return false;
    // With Top at 200 and rows of 40, a press at y 100 gives 2.5 - 0.5, row 2. Truncation goes
    // towards zero, so row 0 also takes presses up to half a row above Top.
    const float row = std::trunc((Top() - cursor.y) / rowHeight - 0.5f);
    // The range is tested as float because a far-off value might not fit an int. A press outside
    // the rows keeps the old selection.
    if (row >= 0.0f && row < static_cast<float>(m_items.size()))
        m_selected = static_cast<int>(row);
    return false;
}

void GUIListbox::Draw()
{
    GUITilePic::Draw();
    if (!g_renderer)
        return;
    const uint8_t alpha = AlphaOf(m_colour);
    const float rowHeight = RowHeight();
    const float left = m_rect.x1 + static_cast<float>(m_offset);
    const float right = m_rect.x2 - static_cast<float>(m_offset);
    const float top = Top();
    // ClearItems leaves the index as it is, so it can point past the rows until new ones are
    // added.
    if (m_selectionSprite && HasSelection()) {
        const float s = static_cast<float>(m_selected);
        const float centre = (left + right) / 2.0f;
        // The highlight keeps the sprite's own width, centred between the inset edges, and is not
        // stretched to the box.
        const float halfWidth = m_selectionSprite->m_width / 2.0f;
        g_renderer->BindTexture(m_selectionSprite->m_texture, 0);
        // For row 0 with Top at 200 and rows of 40 the highlight spans y 144 to 184, and the row's
        // text is drawn at 162.
        g_renderer->DrawQuad({centre - halfWidth, top - (s + 1.5f) * rowHeight + 4.0f,
                              centre + halfWidth, top - (s + 0.5f) * rowHeight + 4.0f},
                             {m_selectionSprite->m_u1, m_selectionSprite->m_v1,
                              m_selectionSprite->m_u2, m_selectionSprite->m_v2},
                             FadedColour(0xFFFFFFFFu, alpha));
    }
    if (!g_fontManager)
        return;
    // The rows keep their own colours when the box fades.
    g_fontManager->SelectFont(m_font);
    g_fontManager->BeginText();
    for (size_t i = 0; i < m_items.size(); ++i) {
        // An index outside the rows matches none, so they all take the normal colour.
        const bool selected = static_cast<int>(i) == m_selected;
        const uint32_t colour = selected ? m_selectedTextColour : m_textColour;
        const float width = g_fontManager->MeasureWidth(m_items[i].c_str(), m_fontSize, false);
        g_fontManager->DrawText(left + (std::fabs(left - right) - width) / 2.0f,
                                top - static_cast<float>(i + 1) * rowHeight + 2.0f, m_fontSize,
                                m_items[i].c_str(), colour);
    }
    g_fontManager->EndText();
}
