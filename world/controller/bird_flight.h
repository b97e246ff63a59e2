#pragma once

#include "engine/math/vectors.h"

// Where a bird enters the screen (half its size given, map units, y up)
// and which way it flies: side 0 below the bottom edge flying up, side 1
// above the top edge flying down, x random across the screen and a random
// drift of -0.5..0.49 per unit of height. Other sides leave both outputs.
void PickBirdStart(int side, Vec2 halfScreen, Vec2& point, Vec2& direction);
// The vector's angle in degrees, 0 to 360 counter-clockwise from +x; 0 for
// the zero vector.
float DirectionAngle(Vec2 vector);
