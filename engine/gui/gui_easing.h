#pragma once

// Maps the elapsed fraction of a changer's duration (0 to 1) to the fraction
// of its change.
using Easing = float (*)(float);

float EaseIdentity(float t);
// Holds the start value for the first three quarters, then runs linearly.
float EaseLateRamp(float t);
// Overshoots to about 1.17 near 0.4 and settles on 1.
float EaseElastic(float t);
