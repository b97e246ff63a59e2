#include "engine/gui/gui_scissor.h"

#include "engine/data/xml_document.h"
#include "engine/gui/gui_layout.h"
#include "engine/render/renderer.h"

GUIScissor::GUIScissor(const XmlDocument& doc, const GUIControl* parent)
    : GUIControl(doc.GetInt("id", 0), kControlScissor)
{
    m_tag = doc.GetInt("tag", 0);
    m_passThrough = true;
    m_on = doc.GetInt("on", 0) != 0;
    m_enabled = m_on;
    m_rect = LayoutRect(ReadLayoutPlacement(doc, parent));
}

void GUIScissor::Draw()
{
    if (!g_renderer)
        return;
    if (!m_on) {
        g_renderer->DisableState(kStateScissor);
        return;
    }
    g_renderer->EnableState(kStateScissor);
    // The scissor rect is measured from the top of the whole virtual
    // screen, so the top edge is taken from its full height: the clip then
    // covers the rect on the wide screens with bands as well.
    g_renderer->SetScissorRect(static_cast<int>(m_rect.x1 + g_renderer->GetHalfWidth()),
                               static_cast<int>(g_renderer->GetHalfHeight(true) - m_rect.y2),
                               static_cast<int>(m_rect.x2 - m_rect.x1),
                               static_cast<int>(m_rect.y2 - m_rect.y1));
}
