// Birds: where they enter, their heading, their flight off the screen and
// back in at their edge, clicks on them, and the scene's clock.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "engine/render/renderer.h"
#include "tests/world/controller/hover_fixture.h"
#include "world/controller/bird_flight.h"
#include "world/objects/level_object.h"
#include "world/tables/game_settings.h"

namespace {

TEST(BirdFlightTest, BirdsEnterBelowOrAboveTheScreenAnywhereAcrossIt)
{
    // Birds enter 30 units outside the screen, so a half height of 384 gives the 414 checked
    // below.
    const Vec2 half{640.0f, 384.0f};
    // Both extremes start at the opposite edge, so the first point replaces them.
    float left = half.x;
    float right = -half.x;
    for (uint32_t seed = 0; seed < 400; ++seed) {
        SeedRandom(seed);
        // Even seeds take side 0, which enters from below and flies up; odd seeds take side 1,
        // from above and down.
        const int side = static_cast<int>(seed % 2);
        Vec2 point;
        Vec2 direction;
        PickBirdStart(side, half, point, direction);
        ASSERT_GE(point.x, -half.x);
        ASSERT_LT(point.x, half.x);
        ASSERT_EQ(point.y, side == 0 ? -414.0f : 414.0f);
        ASSERT_GE(direction.x, -0.5f);
        ASSERT_LE(direction.x, 0.49f);
        ASSERT_EQ(direction.y, side == 0 ? 1.0f : -1.0f);
        left = std::min(left, point.x);
        right = std::max(right, point.x);
    }
    // The range checks alone would also pass if every bird entered at the same spot. This asks
    // that 400 seeds come within 40 units of both edges.
    EXPECT_LT(left, -600.0f);
    EXPECT_GT(right, 600.0f);

    Vec2 point{1.0f, 2.0f};
    Vec2 direction{3.0f, 4.0f};
    // There are only sides 0 and 1. For another one the outputs stay as they were, which the odd
    // starting values make visible.
    PickBirdStart(2, half, point, direction);
    EXPECT_EQ(point.x, 1.0f);
    EXPECT_EQ(direction.y, 4.0f);
}

TEST(BirdFlightTest, DirectionAngles)
{
    struct Case
    {
        Vec2 vector;
        float degrees;
    };
    // Angles run counter-clockwise from the positive x axis and stay between 0 and 360, so
    // straight down is 270 and not -90. The zero vector has no direction and gives 0.
    const Case cases[] = {
        {{1.0f, 0.0f}, 0.0f},    {{0.0f, 1.0f}, 90.0f},   {{-1.0f, 0.0f}, 180.0f},
        {{0.0f, -1.0f}, 270.0f}, {{1.0f, -1.0f}, 315.0f}, {{0.0f, 0.0f}, 0.0f},
        {{-3.0f, 3.0f}, 135.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DirectionAngle(c.vector), c.degrees, 1e-3f) << c.vector.x << ", " << c.vector.y;
}

class BirdTest : public HoverFixture
{
protected:
    static constexpr const char* kCrow =
        R"(<Bird name="crow" l="4" x="2" y="2" t="40" w="32" h="24"/>)";

    static Vec2 Half() { return {g_renderer->GetHalfWidth(), g_renderer->GetHalfHeight(false)}; }
    LevelObject& Bird(size_t index) { return control.Birds()[index]; }
};

TEST_F(BirdTest, TwoBirdsEnterAtTheirEdgesAndComeBackThereOnceOut)
{
    // The kinds have to be loaded before the level, since the start creates the birds from them.
    ASSERT_NO_FATAL_FAILURE(LoadBirds(kCrow));
    ASSERT_TRUE(Start());
    ASSERT_EQ(control.Birds().Size(), 2u);
    const Vec2 half = Half();
    EXPECT_EQ(Bird(0).box.centre.y, -(half.y + 30.0f));
    EXPECT_EQ(Bird(1).box.centre.y, half.y + 30.0f);
    EXPECT_TRUE(Bird(0).Is(ObjectClass::Bird));
    EXPECT_EQ(Bird(0).flags, kFlagShadow | kFlagAnimated);
    // The box keeps half sizes: 16 and 12 from the kind's 32 x 24.
    EXPECT_EQ(Bird(0).box.halfSize.x, 16.0f);
    EXPECT_EQ(Bird(0).box.halfSize.y, 12.0f);
    EXPECT_FLOAT_EQ(control.GetBirdVelocity(0).y, 0.025f) << "flySpeed 25 per 1000 ms, upwards";
    EXPECT_FLOAT_EQ(control.GetBirdVelocity(1).y, -0.025f);
    const int frameTime = Bird(0).animation->frameTime;
    // Each bird gets its own frame time, from the kind's 40 up to but not including twice that.
    EXPECT_GE(frameTime, 40);
    EXPECT_LT(frameTime, 80);

    const float y = Bird(0).box.centre.y;
    control.MoveBirds(10.0f);
    // A bird with a shorter frame time flaps and flies faster: the distance is scaled by 100 /
    // frameTime. With a frame time of 50, 10 ms at 0.025 give 0.25 x 2 = 0.5 units.
    EXPECT_NEAR(Bird(0).box.centre.y - y, 0.025f * 10.0f * 100.0f / frameTime, 1e-4f);

    // A bird counts as gone beyond 40 units above or below the screen and 20 to the side; both are
    // put one unit past that. Moving by 0 ms leaves only this check to act. The second bird left
    // sideways and still returns at its own top edge.
    Bird(0).box.centre = {0.0f, half.y + 41.0f};
    Bird(1).box.centre = {half.x + 21.0f, 0.0f};
    control.MoveBirds(0.0f);
    EXPECT_EQ(Bird(0).box.centre.y, -(half.y + 30.0f));
    EXPECT_EQ(Bird(1).box.centre.y, half.y + 30.0f);
    Bird(0).box.centre = {half.x + 19.0f, half.y + 39.0f};
    control.MoveBirds(0.0f);
    EXPECT_EQ(Bird(0).box.centre.x, half.x + 19.0f) << "still within the margins";

    control.UnloadLevel();
    EXPECT_EQ(control.Birds().Size(), 0u);
}

TEST_F(BirdTest, NoBirdKindsMeanNoBirdsAndAZeroFrameTimeStillFlies)
{
    ASSERT_NO_FATAL_FAILURE(LoadBirds(""));
    ASSERT_TRUE(Start());
    EXPECT_EQ(control.Birds().Size(), 0u);
    // With no birds the call must simply do nothing.
    control.MoveBirds(16.0f);

    ASSERT_NO_FATAL_FAILURE(LoadBirds(R"(<Bird name="crow" t="0"/>)"));
    ASSERT_TRUE(Start());
    ASSERT_EQ(control.Birds().Size(), 2u);
    // The speed is divided by the frame time, so a kind with 0 must still end up with at least 1;
    // otherwise the position below would not be finite.
    EXPECT_GE(Bird(0).animation->frameTime, 1);
    control.MoveBirds(16.0f);
    EXPECT_TRUE(std::isfinite(Bird(0).box.centre.y));
}

TEST_F(BirdTest, ABirdIsHoveredBeforeTargetsAndWithTwoLivesTakesTwoClicks)
{
    Write("game_settings.xml", R"(<GameSettings><birdLife value="2"/></GameSettings>)");
    Mount();
    GameSettings settings;
    ASSERT_NO_FATAL_FAILURE(LoadBirds(kCrow));
    ASSERT_TRUE(Start());
    Bird(0).box.centre = {100.0f, 0.0f};
    ASSERT_TRUE(control.UpdateHover({100.0f, 0.0f}));
    ASSERT_EQ(control.GetHoveredObject(), &Bird(0)) << "over waypoint 2, the bird comes first";

    control.OnMouseDown();
    // The subclass counts the clicks taken. After the first of two lives the bird stays where it
    // is; the second click sends it back to its edge, and the count then reads 2.
    EXPECT_EQ(Bird(0).subclass, 1);
    EXPECT_EQ(Bird(0).box.centre.y, 0.0f);
    control.OnMouseDown();
    EXPECT_EQ(Bird(0).box.centre.y, -(Half().y + 30.0f)) << "gone and back at its edge";
    EXPECT_EQ(Bird(0).subclass, 2);
    // Waypoint 2 under the bird links to this tree, so a click that went through would have shown
    // up here.
    EXPECT_FALSE(Object(10).Has(kFlagAssigned)) << "the click reached no target";
}

TEST_F(BirdTest, TheSceneClockRunsAndBirdsHoldWhileTheMenuPauses)
{
    ASSERT_NO_FATAL_FAILURE(LoadBirds(kCrow));
    ASSERT_TRUE(Start());
    const float y = Bird(0).box.centre.y;
    screen.pausedByMenu = true;
    // The clock is kept in seconds, so 500 ms make 0.5. It runs on through the menu's pause, while
    // the birds stay where they are.
    control.AnimateScene(500.0f);
    EXPECT_FLOAT_EQ(control.GetSceneClock(), 0.5f);
    EXPECT_EQ(Bird(0).box.centre.y, y);
    screen.pausedByMenu = false;
    control.AnimateScene(16.0f);
    EXPECT_GT(Bird(0).box.centre.y, y);
    ASSERT_TRUE(control.LoadAndStart());
    EXPECT_EQ(control.GetSceneClock(), 0.0f) << "reset by the level read";
}

} // namespace
