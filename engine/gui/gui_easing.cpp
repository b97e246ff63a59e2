/*
 * Computes the curves that shape a changer's progress over its duration.
 */
#include "engine/gui/gui_easing.h"

#include <cmath>

float EaseIdentity(float t)
{
    return t;
}

float EaseLateRamp(float t)
{
    // At 0.875 the result is 0.5.
    return t < 0.75f ? 0.0f : (t - 0.75f) * 4.0f;
}

float EaseElastic(float t)
{
    constexpr float kFrequency = 4.5f * 3.1415927f;
    // At 0 the sine is -1 and the result 0; at 1 the sine is 0 and the result 1, up to rounding.
    return 1.0f + std::exp2(-12.0f * t * t) * std::sin(-kFrequency * (t * t + 1.0f));
}
