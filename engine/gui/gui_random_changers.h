#pragma once

#include "engine/gui/gui_changer.h"
#include "engine/math/vectors.h"

// Endless changers that drift towards a random target, a new one each
// period, drawn from the game generator.

// Flicker: the opacity drifts to a random value between 1 - amplitude and
// 1 each period, starting with a fade in from 0.
class AlphaInfChanger : public GUIChanger
{
public:
    AlphaInfChanger(float amplitude, float period) : GUIChanger(0, period), m_amplitude(amplitude)
    {}
    bool Step(float seconds, GUIControl& control) override;

private:
    float m_amplitude;
    float m_from = 0.0f;
    float m_to = 1.0f;
};

// Wander: the centre moves linearly to a random point within the radius of
// where the changer found it, a new point each period. The size is kept
// and y1 ends below y2.
class PosInfChanger2 : public GUIChanger
{
public:
    PosInfChanger2(Vec2 radius, float period) : GUIChanger(0, period), m_radius(radius) {}
    bool Step(float seconds, GUIControl& control) override;

private:
    bool m_started = false;
    Vec2 m_radius;
    Vec2 m_centre;
    Vec2 m_from;
    Vec2 m_target;
};
