#pragma once

#include <array>
#include <cstdint>

#include "engine/gui/gui_changer.h"
#include "engine/render/rect.h"

// Moves a property from a start to an end value over a duration (mode 1) or
// at a speed, shaped by the easing; finished once the end value is written.
// A speed of 0 or less jumps to the end value.
class FiniteChanger : public GUIChanger
{
public:
    using GUIChanger::GUIChanger;
    bool Step(float seconds, GUIControl& control) override;

protected:
    // The duration in seconds at a positive speed.
    virtual float DurationAtSpeed(float speed) const = 0;
    // Writes the value at fraction t of the change; t = 1 is the end value
    // exactly.
    virtual void Write(GUIControl& control, float t) = 0;
};

// A finite changer of one float; at speed s it takes |from - to| / (10 s).
class ScalarChanger : public FiniteChanger
{
public:
    using FiniteChanger::FiniteChanger;
    void SetRange(float from, float to)
    {
        m_from = from;
        m_to = to;
    }

protected:
    float DurationAtSpeed(float speed) const override;
    void Write(GUIControl& control, float t) override;
    virtual void Store(GUIControl& control, float value) = 0;

    float m_from = 0.0f;
    float m_to = 0.0f;
};

// Opacity 0 to 1 into the alpha byte of the colour.
class AlphaChanger : public ScalarChanger
{
public:
    using ScalarChanger::ScalarChanger;

protected:
    void Store(GUIControl& control, float value) override;
};

class FontSizeChanger : public ScalarChanger
{
public:
    using ScalarChanger::ScalarChanger;

protected:
    void Store(GUIControl& control, float value) override;
};

class ScaleChanger : public ScalarChanger
{
public:
    using ScalarChanger::ScalarChanger;

protected:
    void Store(GUIControl& control, float value) override;
};

// The rect, corner value by corner value, through SetRect; at speed s it
// takes the distance between the first corners / (200 s).
class RectChanger : public FiniteChanger
{
public:
    using FiniteChanger::FiniteChanger;
    void SetRects(const Rect& from, const Rect& to)
    {
        m_from = from;
        m_to = to;
    }

protected:
    float DurationAtSpeed(float speed) const override;
    void Write(GUIControl& control, float t) override;

private:
    Rect m_from;
    Rect m_to;
};

// The ARGB colour, channel by channel; at speed s it takes 1 / (10 s).
class ColorChanger : public FiniteChanger
{
public:
    using FiniteChanger::FiniteChanger;
    void SetColors(uint32_t from, uint32_t to);

protected:
    float DurationAtSpeed(float speed) const override;
    void Write(GUIControl& control, float t) override;

private:
    // R, G, B, A in 0..1.
    std::array<float, 4> m_from{};
    std::array<float, 4> m_to{};
};
