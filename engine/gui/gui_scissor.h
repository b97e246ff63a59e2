#pragma once

#include "engine/gui/gui_control.h"

class XmlDocument;

// Switches the renderer's scissor test for the controls drawn after it in
// its list: on clips them to the rect, off ends the clipping. Draws
// nothing itself.
class GUIScissor : public GUIControl
{
public:
    // Layout element "scissor": "on" (also the enabled flag) and the
    // placement; the rect's top edge is y2 (a positive "h").
    GUIScissor(const XmlDocument& doc, const GUIControl* parent);

    void Draw() override;

    bool IsOn() const { return m_on; }

private:
    bool m_on = false;
};
