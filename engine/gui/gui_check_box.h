#pragma once

#include "engine/gui/gui_control.h"

class XmlDocument;

// A two-state box: the sprite holds the unchecked picture on the left and
// the checked one on the right. Toggles on a release over it and reports
// that as a click. Laid out with a positive height.
class GUICheckBox : public GUIControl
{
public:
    // Layout element "checkbox".
    GUICheckBox(const XmlDocument& doc, const GUIControl* parent);

    void Draw() override;
    bool OnEvent(int type, int parameter, Vec2 cursor) override;
    void SetHover(bool hover) override;

    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked) { m_checked = checked; }

private:
    bool m_pressed = false;
    bool m_hovered = false;
    bool m_checked = false;
};
