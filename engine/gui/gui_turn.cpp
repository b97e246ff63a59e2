/*
 * Reduces angles and builds turning matrices; TurnMatrix uses its angle as given, without passing
 * it through NormaliseAngle.
 */
#include "engine/gui/gui_turn.h"

#include <cmath>

float NormaliseAngle(float degrees)
{
    if (!std::isfinite(degrees))
        return 0.0f;
    // The remainder keeps the sign of the input, so -450 becomes -90.
    return std::fmod(degrees, 360.0f);
}

Matrix4 TurnMatrix(Vec2 pivot, float degrees, Vec2 back)
{
    constexpr float kPi = 3.1415927f;
    Matrix4 matrix = Matrix4::Identity();
    // Each call acts on points before the ones made earlier, so the last translation, by -back, is
    // applied first.
    matrix.Translate(pivot.x, pivot.y, 0.0f);
    matrix.Rotate(-degrees / 180.0f * kPi, 0.0f, 0.0f, 1.0f);
    matrix.Translate(-back.x, -back.y, 0.0f);
    return matrix;
}
