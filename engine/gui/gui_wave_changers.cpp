/*
 * Swings a property along a sine wave for as long as the changer is active. WaveChanger::Step adds
 * up the time and passes the sine to Apply, which each subclass turns into its own property.
 */
#include "engine/gui/gui_wave_changers.h"

#include <cmath>

#include "engine/gui/gui_alpha.h"
#include "engine/gui/gui_control.h"

bool WaveChanger::Step(float seconds, GUIControl& control)
{
    if (!m_active)
        return false;
    m_elapsed += seconds;
    // The frequency is in radians per second, so about 6.28 gives one full swing a second.
    Apply(control, std::sin(m_elapsed * m_durationOrSpeed));
    return false;
}

void ScaleInfChanger::Apply(GUIControl& control, float wave)
{
    control.SetScale(1.0f + wave * m_amplitude);
}

void FontSizeInfChanger::Apply(GUIControl& control, float wave)
{
    control.SetFontSize(m_base + wave * m_amplitude);
}

void PosInfChanger::Apply(GUIControl& control, float wave)
{
    const Vec2 offset{wave * m_amplitude.x, wave * m_amplitude.y};
    // Moves only by the difference from the last offset, so movement from elsewhere is kept. With
    // amplitude 10, waves of 0.5 and then 0.8 move it by 5 and then 3.
    control.Move({offset.x - m_lastOffset.x, offset.y - m_lastOffset.y});
    m_lastOffset = offset;
}

void OverlayAlphaInfChanger::Apply(GUIControl& control, float wave)
{
    // Runs from base to base + amplitude: base 0.2 and amplitude 0.6 swing between 0.2 and 0.8.
    control.SetOverlayAlpha(OpacityToByte((wave + 1.0f) * m_amplitude * 0.5f + m_base));
}
