// What the mouse hovers: the filter by flags, class and mode, the tooltip
// shown and the click target it makes, and the hint going again.
#include <gtest/gtest.h>

#include "tests/world/controller/hover_fixture.h"
#include "world/objects/level_object.h"

namespace {

// Moves the mouse over a started level and checks which object counts as hovered, which hint
// reaches the screen and whether a click would have a target. Waypoint 2 stands for tree 10, to
// which it is linked: pointing at either one gives the waypoint, while the tree's flags and
// description decide what is allowed and shown. UpdateHover acts on a change of object, so the
// tests move away before they ask again.
constexpr Vec2 kOnWaypoint{100.0f, 0.0f};
// This point lies on the tree's picture but outside the waypoint, so a hit here must come through
// the link from waypoint to target.
constexpr Vec2 kOnTreeOnly{130.0f, 30.0f};
constexpr Vec2 kNowhere{5000.0f, 5000.0f};

class HoverTest : public HoverFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HoverFixture::SetUp());
        ASSERT_TRUE(Start());
    }

    // Going to an empty place first makes the second call a real change. Without it, an object
    // that is already hovered would keep its old hint and click target after a test has changed
    // its flags. The extra move also adds a fading hint, which is why callers look at the last
    // hint and not at a count.
    LevelObject* HoveredAt(Vec2 point)
    {
        control.UpdateHover(kNowhere);
        control.UpdateHover(point);
        return control.GetHoveredObject();
    }
};

TEST_F(HoverTest, WhichObjectsCanBeHovered)
{
    LevelObject& waypoint = Object(2);
    LevelObject& tree = Object(10);
    // The fog patch stands well away from the waypoint and the tree, so its cases cannot hit them
    // by accident. It has no link and is hovered as itself.
    LevelObject& fog = level.AddObject("", {300.0f, 300.0f});
    fog.objectClass = ObjectClass::FogPatch;
    fog.box.Set({300.0f, 300.0f}, {30.0f, 30.0f}, 0.0f);
    struct Case
    {
        const char* name;
        LevelObject* object;
        uint32_t flags;
        Vec2 point;
        bool hovered;
    };
    // The flags go on the object named in the row, but what is hovered in the first eight rows is
    // still the waypoint. Done on the tree blocks it, and Done together with Depleted does not,
    // because such a resource comes back.
    const Case cases[] = {
        {"a waypoint to work", &waypoint, 0, kOnWaypoint, true},
        {"its target is used", &tree, kFlagDone, kOnWaypoint, false},
        {"used, but respawns", &tree, kFlagDone | kFlagDepleted, kOnWaypoint, true},
        {"the waypoint is busy", &waypoint, kFlagBusy, kOnWaypoint, false},
        {"the waypoint is hidden", &waypoint, kFlagHidden, kOnWaypoint, false},
        {"the target's picture", &waypoint, 0, kOnTreeOnly, true},
        {"a hidden target's place", &tree, kFlagHidden, kOnTreeOnly, false},
        {"a used target's picture", &tree, kFlagDone, kOnTreeOnly, false},
        {"a fog patch", &fog, 0, {300.0f, 300.0f}, true},
        {"a fog patch fading", &fog, kFlagFinishing, {300.0f, 300.0f}, false},
        {"a busy fog patch", &fog, kFlagBusy, {300.0f, 300.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags from before the case are kept and written back at the end, so the rows do not
        // add up.
        const uint32_t flags = c.object->flags;
        c.object->flags |= c.flags;
        const LevelObject* expected = c.object->Is(ObjectClass::FogPatch) ? c.object : &waypoint;
        EXPECT_EQ(HoveredAt(c.point), c.hovered ? expected : nullptr);
        c.object->flags = flags;
    }
}

TEST_F(HoverTest, AHoveredWaypointShowsItsTargetsTooltipAndBecomesTheClickTarget)
{
    // The result tells whether the hovered object changed. The screen gets one hint for each
    // change and none while the mouse stays on the same object.
    EXPECT_TRUE(control.UpdateHover(kOnWaypoint));
    EXPECT_EQ(control.GetHoveredObject(), &Object(2));
    EXPECT_EQ(control.GetClickTarget(), &Object(2));
    ASSERT_EQ(screen.hints.size(), 1u);
    ASSERT_TRUE(screen.hints[0].text.has_value());
    // Only the codes in front of the name are checked here, because the full texts have tests of
    // their own.
    EXPECT_EQ(screen.hints[0].text->substr(0, 4), u"^s^9");
    EXPECT_EQ(screen.hints[0].centre.x, Object(2).box.centre.x);
    EXPECT_EQ(screen.hints[0].centre.y, Object(2).box.centre.y);

    EXPECT_FALSE(control.UpdateHover(kOnWaypoint)) << "still the same object";
    EXPECT_EQ(screen.hints.size(), 1u);

    EXPECT_TRUE(control.UpdateHover(kNowhere));
    EXPECT_EQ(control.GetHoveredObject(), nullptr);
    ASSERT_EQ(screen.hints.size(), 2u);
    // Leaving an object sends a hint without text, which lets the shown one fade. A second move
    // over empty ground sends nothing.
    EXPECT_FALSE(screen.hints[1].text.has_value());
    EXPECT_FALSE(control.UpdateHover(kNowhere));
}

TEST_F(HoverTest, ABusyResourceShowsProcessingAndCannotBeClickedUnlessItRespawns)
{
    Object(10).flags |= kFlagAssigned;
    EXPECT_EQ(HoveredAt(kOnWaypoint), &Object(2));
    ASSERT_TRUE(screen.hints.back().text.has_value());
    // This code opens the line that says the target is being worked on.
    EXPECT_NE(screen.hints.back().text->find(u"\\^8"), std::u16string::npos);
    EXPECT_EQ(control.GetClickTarget(), nullptr);

    // The tree is still assigned at this point. Depleted alone makes it clickable again, since a
    // resource that respawns can be ordered ahead.
    Object(10).flags |= kFlagDepleted;
    EXPECT_EQ(HoveredAt(kOnWaypoint), &Object(2));
    EXPECT_EQ(control.GetClickTarget(), &Object(2));
}

TEST_F(HoverTest, FinishedBuildingsAndOnesBeingMadeShowTheirTooltipButCannotBeClicked)
{
    LevelObject& store = Object(33);
    LevelObject& waypoint = level.AddObject("", {200.0f, 150.0f});
    waypoint.objectClass = ObjectClass::Waypoint;
    waypoint.box.Set({200.0f, 150.0f}, {20.0f, 20.0f}, 0.0f);
    // The waypoint is made by the test and leads to store 33, which at first leads nowhere and so
    // counts as finished. For a building the hint sits at the building, while for the tree it sits
    // at the waypoint.
    waypoint.linkedObject = &store;
    EXPECT_EQ(HoveredAt({200.0f, 150.0f}), &waypoint);
    ASSERT_TRUE(screen.hints.back().text.has_value());
    EXPECT_EQ(screen.hints.back().centre.y, store.box.centre.y) << "shown at the building";
    EXPECT_EQ(control.GetClickTarget(), nullptr) << "finished";
    EXPECT_EQ(control.GetCommandState(), LevelController::kUnreachable);

    // A site leads on to what it becomes.
    store.linkedObject = &Object(3);
    EXPECT_EQ(HoveredAt({200.0f, 150.0f}), &waypoint);
    EXPECT_EQ(control.GetClickTarget(), &waypoint);
    // Once the store has a link it can be clicked, and the assigned flag takes that away again
    // while the hover itself stays.
    store.flags |= kFlagAssigned;
    EXPECT_EQ(HoveredAt({200.0f, 150.0f}), &waypoint);
    EXPECT_EQ(control.GetClickTarget(), nullptr) << "being made";
    store.linkedObject = nullptr;
}

TEST_F(HoverTest, NothingIsHoveredUnderTheDimmerAndThePromptStillHovers)
{
    screen.dimmer = true;
    EXPECT_FALSE(control.UpdateHover(kOnWaypoint));
    EXPECT_EQ(control.GetHoveredObject(), nullptr);
    screen.dimmer = false;
    screen.startText = true;
    // Tick takes the point from here, so the prompt case runs through the whole frame. Hovering
    // goes on under the start prompt while the game clock stands still; under the dimmer neither a
    // change nor an object is reported.
    control.SetMousePoint(kOnWaypoint);
    const int gameTime = level.gameTime;
    control.Tick(kFrame);
    EXPECT_EQ(control.GetHoveredObject(), &Object(2));
    EXPECT_EQ(level.gameTime, gameTime) << "no time passes under the prompt";
}

TEST_F(HoverTest, ThePointFollowsTheCamera)
{
    // The view's middle shows x = 100, at twice the scale.
    control.SetCamera({-100.0f, 0.0f}, 2.0f);
    EXPECT_EQ(HoveredAt({0.0f, 0.0f}), &Object(2));
    EXPECT_EQ(HoveredAt({4.0f, 0.0f}), &Object(2));
    // The same numbers hit the waypoint with the camera at rest. They miss now, so the point is
    // taken as a place in the view and turned into a place in the level.
    EXPECT_EQ(HoveredAt(kOnWaypoint), nullptr);
}

TEST_F(HoverTest, MiniGameCreaturesAreHoveredWithoutTooltipAndBecomeTheClickTarget)
{
    level.mode = Level::kModeMiniGame;
    // The first phase's type decides the filter: 2 allows only creatures, 3 only waypoints whose
    // target is unused, and 1 any waypoint.
    level.phases.emplace_back().type = 2;
    LevelObject& creature = level.workers.Create("", 99, {-300.0f, 0.0f});
    creature.objectClass = ObjectClass::Worker;
    creature.subclass = 12;
    creature.box.Set({-300.0f, 0.0f}, {20.0f, 20.0f}, 0.0f);
    EXPECT_EQ(HoveredAt({-300.0f, 0.0f}), &creature);
    EXPECT_EQ(control.GetClickTarget(), &creature);
    EXPECT_FALSE(screen.hints.back().text.has_value());
    EXPECT_EQ(HoveredAt(kOnWaypoint), nullptr) << "only creatures in this phase";
    creature.flags |= kFlagDone;
    EXPECT_EQ(HoveredAt({-300.0f, 0.0f}), nullptr) << "already hit";

    level.phases.front().type = 3;
    EXPECT_EQ(HoveredAt(kOnWaypoint), &Object(2));
    Object(10).flags |= kFlagDone;
    EXPECT_EQ(HoveredAt(kOnWaypoint), nullptr) << "its target is used";
    level.phases.front().type = 1;
    // The tree still carries Done from the step before, so this hit shows that the phase does not
    // ask about the target.
    EXPECT_EQ(HoveredAt(kOnWaypoint), &Object(2)) << "any waypoint in other phases";
}

} // namespace
