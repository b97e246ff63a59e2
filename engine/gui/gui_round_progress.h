#pragma once

#include "engine/gui/gui_control.h"

class XmlDocument;

// One of nine pictures, cut from a 3 x 3 sprite (left to right, top to
// bottom), chosen by value / maximum.
class GUIRoundProgress : public GUIControl
{
public:
    // Layout element "round": paused and done.
    GUIRoundProgress(const XmlDocument& doc, const GUIControl* parent);

    void Draw() override;
    void Update(float frameTime) override;

    // Runs from 0 upwards (direction > 0) or from the maximum downwards.
    void Start(int maximum, int direction);
    // Nothing once done; done is set when the value reaches its end.
    void AddToValue(float amount);
    void Advance(float amount) { AddToValue(amount); }
    // The picture the value shows, 0 to 8.
    int GetPictureIndex() const;

    bool IsDone() const { return m_done; }
    float GetValue() const { return m_value; }
    void SetPaused(bool paused) { m_paused = paused; }

private:
    float m_maximum = 1.0f;
    float m_value = 0.0f;
    int m_direction = 1;
    bool m_done = true;
    bool m_paused = true;
};
