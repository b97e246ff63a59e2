/*
 * Checks the vector helpers for length, normalising, division, rotation and interpolation, using a
 * tolerance where rounding can creep in.
 */
#include "engine/math/vectors.h"

#include <gtest/gtest.h>

#include <numbers>

constexpr float kTolerance = 1e-5f;

TEST(Vec2, LengthAndNormalize)
{
    Vec2 v{3, 4};
    EXPECT_FLOAT_EQ(v.Length(), 5);
    v.Normalize();
    EXPECT_NEAR(v.x, 0.6f, kTolerance);
    EXPECT_NEAR(v.y, 0.8f, kTolerance);

    Vec2 zero;
    // A zero vector has no direction; it stays zero instead of being divided by its length.
    zero.Normalize();
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);
}

TEST(Vec2, DivideScalesByTheInverse)
{
    const Vec2 v = Vec2{3, -6}.Divide(3);
    EXPECT_NEAR(v.x, 1, kTolerance);
    EXPECT_NEAR(v.y, -2, kTolerance);
}

TEST(Vec2, RotateIsCounterClockwise)
{
    Vec2 v{1, 0};
    v.Rotate(std::numbers::pi_v<float> / 2);
    EXPECT_NEAR(v.x, 0, kTolerance);
    EXPECT_NEAR(v.y, 1, kTolerance);

    Vec2 w{2, 1};
    w.Rotate(std::numbers::pi_v<float>);
    EXPECT_NEAR(w.x, -2, kTolerance);
    EXPECT_NEAR(w.y, -1, kTolerance);
}

TEST(Lerp, InterpolatesAndExtrapolates)
{
    Vec2 out2;
    // The factor is not clamped to 1: 0 + 1.5 x 2 = 3 and 10 + 1.5 x 10 = 25.
    LerpVec2(out2, {0, 10}, {2, 20}, 1.5f);
    EXPECT_FLOAT_EQ(out2.x, 3);
    EXPECT_FLOAT_EQ(out2.y, 25);

    Vec3 out3;
    LerpVec3(out3, {0, 10, -4}, {2, 20, 4}, 0.25f);
    EXPECT_FLOAT_EQ(out3.x, 0.5f);
    EXPECT_FLOAT_EQ(out3.y, 12.5f);
    EXPECT_FLOAT_EQ(out3.z, -2);
}
