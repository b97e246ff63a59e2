#pragma once

#include "engine/math/vectors.h"

// A 4x4 float matrix stored row by row (element [r][c] at index 4r + c).
// Points are row vectors multiplied from the left (p' = p x M), so the
// translation lies in row 3.
struct Matrix4
{
    float m_elements[16];

    static Matrix4 Identity();

    float& At(int row, int column) { return m_elements[4 * row + column]; }
    float At(int row, int column) const { return m_elements[4 * row + column]; }
    const float* Data() const { return m_elements; }

    // this = T(x, y, z) x this: the translation applies before this transform.
    void Translate(float x, float y, float z);
    // this = R x this, R the rotation by `angle` radians about the axis
    // (x, y, z), which is used as given (callers pass unit axes).
    void Rotate(float angle, float x, float y, float z);
    // out = other x this; this is unchanged. `out` may be `other` or this.
    void Multiply(Matrix4& out, const Matrix4& other) const;
    // Maps x in [-width/2, width/2] and y in [-height/2, height/2] onto
    // [-1, 1] and z in [nearZ, farZ] onto [0, 1].
    void SetOrthographic(float width, float height, float nearZ, float farZ);

    // The point (p.x, p.y, p.z, 1) x this, for affine matrices.
    Vec3 TransformPoint(const Vec3& p) const;
};
