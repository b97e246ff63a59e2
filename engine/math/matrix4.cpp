/*
 * Transforms compose in place: Translate and Rotate put their step ahead of what the matrix
 * already holds, Rotate by way of Multiply, and TransformPoint then applies the accumulated result
 * to a point.
 */
#include "engine/math/matrix4.h"

#include <cmath>

Matrix4 Matrix4::Identity()
{
    Matrix4 result{};
    for (int i = 0; i < 4; ++i)
        result.At(i, i) = 1.0f;
    return result;
}

void Matrix4::Translate(float x, float y, float z)
{
    // Rows 0 to 2 are only read, so row 3 can be updated in place. With an x scale of 2 in At(0,
    // 0), Translate(3, 0, 0) adds 6 to At(3, 0).
    for (int c = 0; c < 4; ++c)
        At(3, c) += x * At(0, c) + y * At(1, c) + z * At(2, c);
}

void Matrix4::Rotate(float angle, float x, float y, float z)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float t = 1.0f - c;
    Matrix4 rotation = Identity();
    rotation.At(0, 0) = c + x * x * t;
    rotation.At(0, 1) = x * y * t + z * s;
    rotation.At(0, 2) = x * z * t - y * s;
    rotation.At(1, 0) = x * y * t - z * s;
    rotation.At(1, 1) = c + y * y * t;
    rotation.At(1, 2) = y * z * t + x * s;
    rotation.At(2, 0) = x * z * t + y * s;
    rotation.At(2, 1) = y * z * t - x * s;
    rotation.At(2, 2) = c + z * z * t;
    Multiply(*this, rotation);
}

void Matrix4::Multiply(Matrix4& out, const Matrix4& other) const
{
    // Filled apart from `out`, since later sums still read both inputs.
    Matrix4 product;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += other.At(r, k) * At(k, c);
            product.At(r, c) = sum;
        }
    }
    out = product;
}

void Matrix4::SetOrthographic(float width, float height, float nearZ, float farZ)
{
    *this = Matrix4{};
    At(0, 0) = 2.0f / width;
    At(1, 1) = 2.0f / height;
    At(2, 2) = 1.0f / (farZ - nearZ);
    // With At(2, 2) this yields (z - nearZ) / (farZ - nearZ). For 1 and 101 the entries are 0.01
    // and -0.01, so z = 1 gives 0.
    At(3, 2) = nearZ / (nearZ - farZ);
    At(3, 3) = 1.0f;
}

Vec3 Matrix4::TransformPoint(const Vec3& p) const
{
    Vec3 result;
    result.x = p.x * At(0, 0) + p.y * At(1, 0) + p.z * At(2, 0) + At(3, 0);
    result.y = p.x * At(0, 1) + p.y * At(1, 1) + p.z * At(2, 1) + At(3, 1);
    result.z = p.x * At(0, 2) + p.y * At(1, 2) + p.z * At(2, 2) + At(3, 2);
    return result;
}
