// Waypoint waits: the first from tex_speed, later ones from respawn.
#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"
#include "world/minigame/mini_game_waits.h"
#include "world/objects/level_object.h"

namespace {

TEST(MiniGameWaitsTest, WaitsAreTheFixedPartPlusADrawBelowTheSpread)
{
    struct Case
    {
        Vec2 texSpeed;
        std::array<int, 2> respawn;
        int draw;
        int first;
        int later;
        int draws; // random draws of both waits
    };
    const Case cases[] = {
        {{5.0f, 10.0f}, {10, 20}, 0, 500, 1000, 2},
        {{5.0f, 10.0f}, {10, 20}, 999, 1499, 1999, 2},
        {{5.0f, 10.0f}, {10, 20}, 2500, 1000, 1500, 2}, // the draw is taken modulo the spread
        {{5.9f, 10.9f}, {1, 1}, 1050, 550, 150, 2},     // tex_speed is truncated first
        {{5.0f, 0.0f}, {3, 0}, 77, 500, 300, 0},        // no spread: no draw
        {{0.0f, 0.0f}, {0, 0}, 77, 1, 1, 0},            // never 0 ms, so the wait ends
        {{2.0f, -4.0f}, {2, -1}, 77, 200, 200, 0},      // a negative spread counts as none
    };
    for (const Case& c : cases) {
        ScriptedRandom random{c.draw};
        LevelObject waypoint;
        waypoint.texSpeed = c.texSpeed;
        waypoint.respawn = c.respawn;
        EXPECT_EQ(FirstWait(waypoint), c.first) << c.draw;
        EXPECT_EQ(LaterWait(waypoint), c.later) << c.draw;
        EXPECT_EQ(random.Draws(), c.draws) << c.draw;
    }
}

TEST(MiniGameWaitsTest, TheFirstWaitIsDrawnOnceThenLaterWaits)
{
    ScriptedRandom random{0};
    LevelObject waypoint;
    waypoint.texSpeed = {5.0f, 10.0f};
    waypoint.respawn = {20, 10};
    StartWait(waypoint);
    EXPECT_EQ(waypoint.respTime, 500);
    EXPECT_TRUE(waypoint.Has(kFlagBusy));
    StartWait(waypoint);
    EXPECT_EQ(waypoint.respTime, 2000);
    StartWait(waypoint);
    EXPECT_EQ(waypoint.respTime, 2000);
}

} // namespace
