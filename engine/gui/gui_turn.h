#pragma once

#include "engine/math/matrix4.h"
#include "engine/math/vectors.h"

// Degrees brought into (-360, 360) with their sign; NaN and infinities
// count as 0.
float NormaliseAngle(float degrees);

// Turns clockwise on screen (y up) by degrees: translate by -back, rotate,
// translate by pivot. With back = pivot it turns about the pivot.
Matrix4 TurnMatrix(Vec2 pivot, float degrees, Vec2 back);
