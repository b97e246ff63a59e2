/*
 * A two-state control whose sprite holds the unchecked look in its left half and the checked look
 * in its right half. OnEvent flips the mark on a release while hovered and answers true for it,
 * and Draw picks the half. OnEvent ignores the cursor and goes by the flag from SetHover, which
 * must be up to date before the release arrives.
 */
#include "engine/gui/gui_check_box.h"

#include <cmath>

#include "engine/data/xml_document.h"
#include "engine/gui/gui_alpha.h"
#include "engine/gui/gui_layout.h"
#include "engine/gui/gui_layout_values.h"
#include "engine/platform/input_event.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

GUICheckBox::GUICheckBox(const XmlDocument& doc, const GUIControl* parent)
    : GUIControl(doc.GetInt("id", 0), kControlCheckBox)
{
    m_tag = doc.GetInt("tag", 0);
    SetSprite(ReadLayoutSprite(doc, "spr"));
    m_shader = ReadLayoutShader(doc);
    LayoutPlacement placement = ReadLayoutPlacement(doc, parent);
    // Half the sprite's width, as one state fills only half of it.
    TakeSizeFromSprite(placement, m_sprite, 0.5f, 1.0f);
    m_passThrough = HasLetter(doc.GetString("flags"), kLayoutPassThrough);
    // Only the right edge has a far-edge rule.
    if (HasLetter(placement.bind, kBindRight))
        placement.x -= placement.w;
    m_rect = LayoutRect(placement);
}

void GUICheckBox::SetHover(bool hover)
{
    m_hovered = hover;
}

bool GUICheckBox::OnEvent(int type, int, Vec2)
{
    if (type == kEventLeftDown) {
        m_pressed = true;
        return false;
    }
    if (type == kEventLeftUp) {
        m_pressed = false;
        if (m_hovered)
            m_checked = !m_checked;
        return m_hovered;
    }
    return false;
}

void GUICheckBox::Draw()
{
    if (!m_sprite || AlphaOf(m_colour) == 0 || !g_renderer)
        return;
    const float half = std::fabs(m_sprite->m_u1 - m_sprite->m_u2) / 2.0f;
    // With u from 0 to 0.5, half is 0.25 and a checked box samples 0.25 to 0.5.
    const float checked = m_checked ? 1.0f : 0.0f;
    const Rect uv{m_sprite->m_u1 + checked * half, m_sprite->m_v1,
                  m_sprite->m_u1 + (checked + 1.0f) * half, m_sprite->m_v2};
    g_renderer->BindTexture(m_sprite->m_texture, 0);
    g_renderer->SetShader(m_shader);
    g_renderer->DrawQuad({m_rect.x1, m_rect.y2, m_rect.x2, m_rect.y1}, uv, m_colour);
}
