#pragma once

#include "engine/gui/gui_control.h"

class XmlDocument;

// A horizontal track with a thumb dragged between a minimum and a maximum.
// The top 30/64 of the sprite hold the track (left end, middle, right end
// in quarters), the rest the thumb. Presses, drags and releases answer
// true, so the owner sees each change. Laid out with a positive height.
class GUISlider : public GUIControl
{
public:
    // Layout element "slider".
    GUISlider(const XmlDocument& doc, const GUIControl* parent);

    void Draw() override;
    bool OnEvent(int type, int parameter, Vec2 cursor) override;

    // Clamped to minimum .. maximum.
    void SetValue(float value);
    float GetValue() const { return m_value; }
    float GetMinimum() const { return m_minimum; }
    float GetMaximum() const { return m_maximum; }
    // The value is clamped into the new range.
    void SetRange(float minimum, float maximum);
    bool IsDragging() const { return m_dragging; }

private:
    // The value under the mouse while dragging.
    void FollowMouse(Vec2 mouse);

    bool m_dragging = false;
    bool m_vertical = false;
    float m_minimum = 0.0f;
    float m_maximum = 100.0f;
    float m_value = 50.0f;
};
