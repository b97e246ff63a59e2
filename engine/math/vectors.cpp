/*
 * Small vector helpers that work component by component in float arithmetic; the interpolation
 * functions share one scalar Lerp.
 */
#include "engine/math/vectors.h"

#include <cmath>

float Vec2::Length() const
{
    return std::sqrt(x * x + y * y);
}

void Vec2::Normalize()
{
    const float length = Length();
    if (length == 0.0f)
        return;
    x /= length;
    y /= length;
}

Vec2 Vec2::Divide(float d) const
{
    const float inverse = 1.0f / d;
    return {x * inverse, y * inverse};
}

void Vec2::Rotate(float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Held back because the next line still needs the old x: (1, 0) turned by 90 degrees gives (0,
    // 1).
    const float rotatedX = x * c - y * s;
    y = x * s + y * c;
    x = rotatedX;
}

static float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

// Each component is read before it is written, so `out` may be `a` or `b`.
void LerpVec2(Vec2& out, const Vec2& a, const Vec2& b, float t)
{
    out.x = Lerp(a.x, b.x, t);
    out.y = Lerp(a.y, b.y, t);
}

void LerpVec3(Vec3& out, const Vec3& a, const Vec3& b, float t)
{
    out.x = Lerp(a.x, b.x, t);
    out.y = Lerp(a.y, b.y, t);
    out.z = Lerp(a.z, b.z, t);
}
