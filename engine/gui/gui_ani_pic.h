#pragma once

#include "engine/gui/gui_pic.h"

// A frame animation over the cells of a grid cut from one sprite; frames
// run down the columns first. Layout element "anipic" only.
class GUIAniPic : public GUIPic
{
public:
    // Everything of "pic", plus "frames_x", "frames_y", "frame_time" (ms),
    // "frame_last" (the frame count, not clamped to the grid) and "speed"
    // (negative plays backwards); the size defaults to one cell.
    GUIAniPic(const XmlDocument& doc, const GUIControl* parent);

    void Draw() override;
    // At most one frame step per update.
    void Update(float frameTime) override;
    // Rewinds to frame 0; the angle stays.
    void Reset() override;

    int GetFrame() const { return m_frame; }
    float GetFrameTimer() const { return m_frameTimer; }

private:
    int m_framesAcross = 1;
    int m_framesDown = 1;
    int m_frameTime = 1;
    int m_frameCount = 1;
    int m_frame = 0;
    float m_frameTimer = 0.0f;
    float m_speed = 1.0f;
};
