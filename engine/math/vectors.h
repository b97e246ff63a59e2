#pragma once

struct Vec2
{
    float x = 0.0f;
    float y = 0.0f;

    float Length() const;
    // Scales to length 1; a zero vector is left unchanged.
    void Normalize();
    // (x * (1/d), y * (1/d)); d is not checked for zero.
    Vec2 Divide(float d) const;
    // Rotates counter-clockwise (y up) by `angle` radians.
    void Rotate(float angle);
};

struct Vec3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// out = a + (b - a) * t for every component; t is not limited to [0, 1].
void LerpVec2(Vec2& out, const Vec2& a, const Vec2& b, float t);
void LerpVec3(Vec3& out, const Vec3& a, const Vec3& b, float t);
