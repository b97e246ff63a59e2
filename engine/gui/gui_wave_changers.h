#pragma once

#include "engine/gui/gui_changer.h"
#include "engine/math/vectors.h"

// Endless changers that follow sin(elapsed * frequency); they never finish
// and do nothing while inactive.
class WaveChanger : public GUIChanger
{
public:
    explicit WaveChanger(float frequency) : GUIChanger(0, frequency) {}
    bool Step(float seconds, GUIControl& control) override;

protected:
    virtual void Apply(GUIControl& control, float wave) = 0;
};

// scale = 1 + wave * amplitude.
class ScaleInfChanger : public WaveChanger
{
public:
    ScaleInfChanger(float amplitude, float frequency)
        : WaveChanger(frequency), m_amplitude(amplitude)
    {}

protected:
    void Apply(GUIControl& control, float wave) override;

private:
    float m_amplitude;
};

// font size = base + wave * amplitude.
class FontSizeInfChanger : public WaveChanger
{
public:
    FontSizeInfChanger(float base, float amplitude, float frequency)
        : WaveChanger(frequency), m_base(base), m_amplitude(amplitude)
    {}

protected:
    void Apply(GUIControl& control, float wave) override;

private:
    float m_base;
    float m_amplitude;
};

// Swings the control by wave * amplitude about where it was found.
class PosInfChanger : public WaveChanger
{
public:
    PosInfChanger(Vec2 amplitude, float frequency) : WaveChanger(frequency), m_amplitude(amplitude)
    {}

protected:
    void Apply(GUIControl& control, float wave) override;

private:
    Vec2 m_amplitude;
    Vec2 m_lastOffset;
};

// Overlay opacity = (wave + 1) * amplitude / 2 + base, clamped to 0..1.
class OverlayAlphaInfChanger : public WaveChanger
{
public:
    OverlayAlphaInfChanger(float amplitude, float base, float frequency)
        : WaveChanger(frequency), m_amplitude(amplitude), m_base(base)
    {}

protected:
    void Apply(GUIControl& control, float wave) override;

private:
    float m_amplitude;
    float m_base;
};
