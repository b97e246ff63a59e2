#pragma once

#include <array>

#include "engine/effects/pyro_model.h"

// The curve at t: its one key's value; clamped to the first / last value
// outside the key times; linear or smoothstep between the two keys around t
// (keys in file order, times ascending; equal times take the later key).
// No keys: emptyValue.
float EvaluateCurve(const PyroCurve& curve, float t, float emptyValue = 0.0f);

// The four channels at life fraction t (0..1), by the same rule, linear;
// white when there are no keys.
std::array<float, 4> EvaluateColour(const PyroColourCurve& curve, float t);
