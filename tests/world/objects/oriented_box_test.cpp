/*
 * Checks the geometry of a box that can be turned: its corners, angle, size and elliptical hit
 * area. The corners are stored relative to the centre and already turned, so each change of angle
 * or size has to update them as well.
 */
#include <gtest/gtest.h>

#include "world/objects/oriented_box.h"

namespace {

// The tolerance absorbs the rounding of sine and cosine in turned corners.
void ExpectPoint(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(OrientedBox, CornersRunFromTopLeftClockwiseAndTurnWithTheBox)
{
    OrientedBox box;
    box.Set({10.0f, 20.0f}, {4.0f, 2.0f}, 0.0f);
    ExpectPoint(box.corners[0], {-4.0f, 2.0f});
    ExpectPoint(box.corners[1], {4.0f, 2.0f});
    ExpectPoint(box.corners[2], {4.0f, -2.0f});
    ExpectPoint(box.corners[3], {-4.0f, -2.0f});

    // A quarter turn takes (x, y) to (-y, x), so corner 0 goes from (-4, 2) to (-2, -4). Corner 2
    // becomes (2, 4), which with the centre (10, 20) added is the point (12, 24).
    box.Rotate(90.0f); // counter-clockwise, y up
    EXPECT_FLOAT_EQ(box.angle, 90.0f);
    ExpectPoint(box.corners[0], {-2.0f, -4.0f});
    ExpectPoint(box.corners[1], {-2.0f, 4.0f});
    ExpectPoint(box.CornerPoints()[2], {12.0f, 24.0f});
}

TEST(OrientedBox, AngleStaysWithinHalfATurn)
{
    const struct
    {
        float start;
        float turn;
        float angle;
    } cases[] = {{0, 270, -90}, {170, 20, -170}, {-170, -20, 170}, {0, 720, 0}, {10, 0, 10}};
    // 170 + 20 = 190 comes back as -170. The turn by 720 needs more than one step of 360 to reach
    // 0.
    for (const auto& c : cases) {
        OrientedBox box;
        box.Set({}, {1.0f, 1.0f}, c.start);
        box.Rotate(c.turn);
        EXPECT_NEAR(box.angle, c.angle, 1e-3f) << c.start << " + " << c.turn;
    }
}

TEST(OrientedBox, SetFromReversedRectGivesPositiveHalfSize)
{
    OrientedBox box;
    box.Set({}, {1.0f, 1.0f}, 45.0f);
    // Left and right as well as top and bottom are swapped here, yet the half size must come out
    // positive. The earlier 45 degrees are dropped, since a plain rectangle has no turn.
    box.SetFromRect({640.0f, -384.0f, -640.0f, 384.0f});
    ExpectPoint(box.centre, {0.0f, 0.0f});
    ExpectPoint(box.halfSize, {640.0f, 384.0f});
    EXPECT_EQ(box.angle, 0.0f);
}

TEST(OrientedBox, EllipseHitInTheBoxFrame)
{
    OrientedBox box;
    box.Set({100.0f, 0.0f}, {20.0f, 10.0f}, 0.0f);
    EXPECT_TRUE(box.ContainsInEllipse({119.0f, 0.0f}, 0.0f));
    EXPECT_FALSE(box.ContainsInEllipse({100.0f, 11.0f}, 0.0f));
    EXPECT_TRUE(box.ContainsInEllipse({100.0f, 11.0f}, 16.0f));
    // (15 / 20)² + (8 / 10)² = 0.56 + 0.64 = 1.2, which is more than 1.
    EXPECT_FALSE(
        box.ContainsInEllipse({115.0f, 8.0f}, 0.0f)); // inside the box, outside the ellipse

    // The point is judged in the turned frame: 19 upwards now runs along the half size of 20, and
    // 19 sideways along the one of 10.
    box.Rotate(90.0f); // now tall
    EXPECT_TRUE(box.ContainsInEllipse({100.0f, 19.0f}, 0.0f));
    EXPECT_FALSE(box.ContainsInEllipse({119.0f, 0.0f}, 0.0f));

    OrientedBox flat;
    flat.Set({}, {0.0f, 10.0f}, 0.0f);
    EXPECT_FALSE(flat.ContainsInEllipse({0.0f, 0.0f}, 16.0f));
}

TEST(OrientedBox, ScaleAndTextureSizeKeepTheAngle)
{
    OrientedBox box;
    box.Set({}, {10.0f, 5.0f}, 30.0f);
    box.Scale(2.0f, 3.0f);
    ExpectPoint(box.halfSize, {20.0f, 15.0f});
    EXPECT_NEAR(box.angle, 30.0f, 1e-4f);
    // The size is set anew, not multiplied: 64 x 1 and 64 x 0.5, halved, give 32 and 16 whatever
    // the scaling before.
    box.SetSizeFromTexture(1.0f, 0.5f); // no sprite: 64 x 64
    ExpectPoint(box.halfSize, {32.0f, 16.0f});
    EXPECT_NEAR(box.angle, 30.0f, 1e-4f);
}

} // namespace
