#pragma once

#include "engine/gui/gui_easing.h"

class GUIControl;

// Base record of the control animators: changes one property of a control
// over time. Owned by its control once added.
class GUIChanger
{
public:
    GUIChanger() = default;
    // mode 1: durationOrSpeed is a duration in seconds; otherwise a speed.
    GUIChanger(int mode, float durationOrSpeed) : m_mode(mode), m_durationOrSpeed(durationOrSpeed)
    {}
    virtual ~GUIChanger() = default;
    GUIChanger(const GUIChanger&) = delete;
    GUIChanger& operator=(const GUIChanger&) = delete;

    // Advances by seconds; true when the changer has finished.
    virtual bool Step(float seconds, GUIControl& control);

    bool IsBlocking() const { return m_blocking; }
    void SetBlocking(bool blocking) { m_blocking = blocking; }
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    bool IsInstant() const { return m_instant; }
    void SetInstant(bool instant) { m_instant = instant; }
    void SetEasing(Easing easing) { m_easing = easing; }

protected:
    int m_mode = 1;
    float m_elapsed = 0.0f;
    float m_durationOrSpeed = 0.0f;
    bool m_active = true;
    bool m_instant = false;
    bool m_blocking = false;
    Easing m_easing = EaseIdentity;
};
