#pragma once

#include "engine/gui/gui_control.h"

class XmlDocument;

// A bar filled in proportion to value / maximum that doubles as a clock:
// started with a maximum and a direction it counts up from 0 or down from
// the maximum, by the frame time unless paused, or by what its owner
// hands to Advance. The shown fill may trail the value, and an end cap may
// ride on the moving end of the fill. The sprite holds the empty image
// above the full one (side by side for a vertical bar).
class GUIProgressBar : public GUIControl
{
public:
    GUIProgressBar(int id, float x, float y, float w, float h, Sprite* sprite, bool vertical,
                   bool paused);
    // Layout element "progress": paused and done.
    GUIProgressBar(const XmlDocument& doc, const GUIControl* parent);

    void Draw() override;
    void Update(float frameTime) override;

    // Runs from 0 upwards (direction > 0) or from the maximum downwards.
    void Start(int maximum, int direction);
    // Moves the value along the direction, kept within 0 .. maximum; done
    // is set when it reaches its end.
    void AddToValue(float amount);
    void Advance(float amount) { AddToValue(amount); }
    // The value counting down, maximum - value counting up.
    float GetRemaining() const;

    bool IsDone() const { return m_done; }
    void SetDone(bool done) { m_done = done; }
    float GetMaximum() const { return m_maximum; }
    float GetValue() const { return m_value; }
    float GetShownValue() const { return m_shownValue; }
    bool IsPaused() const { return m_paused; }
    void SetPaused(bool paused) { m_paused = paused; }
    // Milliseconds per unit of trailing; 0 or less follows at once.
    void SetSmoothing(int smoothing) { m_smoothing = smoothing; }
    // End cap length in virtual units; 0 is none.
    void SetEndCap(int length) { m_endCap = length; }

private:
    void DrawFill(float fraction, const Rect& uv, float du, float dv);

    float m_maximum = 1.0f;
    float m_value = 0.0f;
    float m_shownValue = 0.0f;
    int m_direction = 1;
    bool m_done = true;
    bool m_vertical = false;
    bool m_paused = false;
    int m_smoothing = 0;
    int m_endCap = 0;
};
