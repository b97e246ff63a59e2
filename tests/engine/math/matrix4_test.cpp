/*
 * Checks how Matrix4 stores its elements, in what order it combines transforms and how it
 * projects. Points are row vectors, so translation sits in row 3 and a newly added Translate or
 * Rotate acts before what the matrix already does. ExpectRow compares a row within a tolerance,
 * and TransformPoint shows the combined effect on a point.
 */
#include "engine/math/matrix4.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/math/vectors.h"

namespace {
constexpr float kTolerance = 1e-5f;

void ExpectRow(const Matrix4& m, int row, float c0, float c1, float c2, float c3)
{
    EXPECT_NEAR(m.At(row, 0), c0, kTolerance) << "row " << row;
    EXPECT_NEAR(m.At(row, 1), c1, kTolerance) << "row " << row;
    EXPECT_NEAR(m.At(row, 2), c2, kTolerance) << "row " << row;
    EXPECT_NEAR(m.At(row, 3), c3, kTolerance) << "row " << row;
}

Matrix4 Scale(float s)
{
    Matrix4 m = Matrix4::Identity();
    m.At(0, 0) = s;
    m.At(1, 1) = s;
    m.At(2, 2) = s;
    return m;
}
} // namespace

TEST(Matrix4, ElementsAreStoredRowByRow)
{
    Matrix4 m{};
    m.At(3, 1) = 5.0f;
    // Row 3, column 1 is element 3 x 4 + 1 = 13.
    EXPECT_EQ(m.Data()[13], 5.0f);
}

TEST(Matrix4, TranslateAppliesBeforeTheMatrixOwnTransform)
{
    Matrix4 identity = Matrix4::Identity();
    identity.Translate(1, 2, 0);
    ExpectRow(identity, 3, 1, 2, 0, 1);

    Matrix4 scaled = Scale(2);
    scaled.Translate(1, 2, 0);
    // The move is scaled as well: (1, 2) x 2 gives (2, 4). In the opposite order row 3 would hold
    // (1, 2).
    ExpectRow(scaled, 3, 2, 4, 0, 1);
    ExpectRow(scaled, 0, 2, 0, 0, 0);
}

TEST(Matrix4, RotateAboutZByQuarterTurn)
{
    Matrix4 m = Matrix4::Identity();
    m.Rotate(std::numbers::pi_v<float> / 2, 0, 0, 1);
    ExpectRow(m, 0, 0, 1, 0, 0);
    ExpectRow(m, 1, -1, 0, 0, 0);
    ExpectRow(m, 2, 0, 0, 1, 0);
    ExpectRow(m, 3, 0, 0, 0, 1);

    const Vec3 p = m.TransformPoint({1, 0, 0});
    EXPECT_NEAR(p.x, 0, kTolerance);
    EXPECT_NEAR(p.y, 1, kTolerance);
}

TEST(Matrix4, RotateComesBeforeAnExistingTranslation)
{
    Matrix4 m = Matrix4::Identity();
    m.Translate(10, 0, 0);
    m.Rotate(std::numbers::pi_v<float> / 2, 0, 0, 1);
    // The point turns first, (1, 0) to (0, 1), and then moves to (10, 1). Moving first would turn
    // (11, 0) into (0, 11).
    const Vec3 p = m.TransformPoint({1, 0, 0});
    EXPECT_NEAR(p.x, 10, kTolerance);
    EXPECT_NEAR(p.y, 1, kTolerance);
}

TEST(Matrix4, MultiplyPutsTheOtherMatrixFirst)
{
    Matrix4 translation = Matrix4::Identity();
    translation.Translate(1, 0, 0);
    const Matrix4 scale = Scale(3);

    Matrix4 out;
    scale.Multiply(out, translation); // translation x scale: move, then scale
    ExpectRow(out, 3, 3, 0, 0, 1);

    Matrix4 unchanged = scale;
    // Writing results straight into out would overwrite elements that the product still has to
    // read.
    unchanged.Multiply(unchanged, translation); // out may alias this
    ExpectRow(unchanged, 3, 3, 0, 0, 1);
    ExpectRow(scale, 3, 0, 0, 0, 1);
}

TEST(Matrix4, OrthographicMapsTheScreenOntoClipSpace)
{
    Matrix4 m = Matrix4::Identity();
    m.SetOrthographic(1024, 768, 0, 1);
    struct Case
    {
        Vec3 in;
        Vec3 expected;
    };
    // Half the screen size maps to 1: 512 / (1024 / 2) = 1 and 384 / (768 / 2) = 1.
    const Case cases[] = {
        {{512, 384, 0}, {1, 1, 0}},
        {{-512, -384, 1}, {-1, -1, 1}},
        {{0, 0, 0.5f}, {0, 0, 0.5f}},
    };
    for (const Case& c : cases) {
        const Vec3 p = m.TransformPoint(c.in);
        EXPECT_NEAR(p.x, c.expected.x, kTolerance);
        EXPECT_NEAR(p.y, c.expected.y, kTolerance);
        EXPECT_NEAR(p.z, c.expected.z, kTolerance);
    }
    ExpectRow(m, 3, 0, 0, 0, 1);

    // The second call has to replace the earlier projection, not combine with it. Depth becomes (z
    // - 2) / (10 - 2), so 2 gives 0 and 10 gives 1.
    m.SetOrthographic(100, 100, 2, 10);
    EXPECT_NEAR(m.TransformPoint({0, 0, 2}).z, 0, kTolerance);
    EXPECT_NEAR(m.TransformPoint({0, 0, 10}).z, 1, kTolerance);
}
