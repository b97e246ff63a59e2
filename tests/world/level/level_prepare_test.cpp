/*
 * Checks the step between reading a level and playing it. Prepare works on what the preceding Read
 * left behind: it fills the table of special nodes, creates a crew at the home waypoint if a
 * normal level has none, and asks the controller for the hero in a mini-game. A level whose ids or
 * links do not fit together is refused, with the reason in GetError and no objects left.
 */
#include <gtest/gtest.h>

#include "tests/world/level/level_fixture.h"

namespace {

using LevelPrepareTest = LevelTest;

TEST_F(LevelPrepareTest, NormalLevelGetsTheCrewAtHome)
{
    ASSERT_TRUE(ReadFile("normal.xml"));
    ASSERT_TRUE(level.Prepare()) << level.GetError();
    const LevelObject* home = level.FindObject(2);
    // The slot is the subclass minus one: home has subclass 1 and sits in slot 0.
    ASSERT_EQ(level.specialNodes[0], home->pathNode);

    ASSERT_EQ(level.workers.Size(), static_cast<size_t>(Level::kWorkers));
    for (size_t i = 0; i < level.workers.Size(); ++i) {
        const LevelObject& worker = level.workers[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(worker.Is(ObjectClass::Worker));
        // The first six are ordinary workers of subclass 0; indices 6 to 10 get subclasses 1 to 5.
        EXPECT_EQ(worker.subclass, i < 6 ? 0 : static_cast<int>(i) - 5);
        EXPECT_TRUE(worker.IsHidden());
        EXPECT_TRUE(worker.Has(kFlagAnimated));
        ASSERT_TRUE(worker.job);
        ASSERT_TRUE(worker.animation);
        EXPECT_EQ(worker.animation->step, 0);
        // Without worker pictures: 64 x 64 with the home point as its bottom-left corner.
        EXPECT_EQ(worker.box.centre.x, home->box.centre.x + 32.0f);
        // Half of 64 is 32, added on both axes because y grows upwards.
        EXPECT_EQ(worker.box.centre.y, home->box.centre.y + 32.0f);
        EXPECT_EQ(worker.box.halfSize.x, 32.0f);
    }
    // Jobs are separate objects, so changing one worker's job leaves the other's alone.
    EXPECT_NE(level.workers[0].job.get(), level.workers[1].job.get());
    EXPECT_EQ(level.GetWorker(5), &level.workers[5]);
    // GetWorker covers indices 0 to 5 and gives null at 6, although the list goes on with the
    // special workers.
    EXPECT_EQ(level.GetWorker(6), nullptr);
    // Looked up by subclass: 1 is index 6 and 5 is index 10. Subclasses 0 and 6 give null.
    EXPECT_EQ(level.GetSpecialWorker(1), &level.workers[6]);
    EXPECT_EQ(level.GetSpecialWorker(5), &level.workers[10]);
    EXPECT_EQ(level.GetSpecialWorker(6), nullptr);
    EXPECT_EQ(level.GetSpecialWorker(0), nullptr);
}

TEST_F(LevelPrepareTest, SpecialNodesTakeTheLastWaypointOfEachSubclass)
{
    ASSERT_TRUE(Read(
        R"(<level><object id="1" class="3" subclass="1"/><object id="2" class="3" subclass="13"/>
        <object id="3" class="3" subclass="13"/><object id="4" class="3" subclass="14"/>
        <object id="5" class="3" subclass="0"/></level>)"));
    ASSERT_TRUE(level.Prepare());
    // Objects 2 and 3 both have subclass 13; the later one, node 2, takes slot 12.
    EXPECT_EQ(level.specialNodes[12], level.pathNodes[2].get());
    int filled = 0;
    for (const PathNode* node : level.specialNodes)
        filled += node ? 1 : 0;
    // Slots 0 and 12 are filled. The waypoints of subclass 14 and 0 get none.
    EXPECT_EQ(filled, 2);
}

TEST_F(LevelPrepareTest, MiniGameNeedsNoHomeAndAsksForTheHero)
{
    ASSERT_TRUE(Read(R"(<level mode="3"><object class="3" subclass="2"/></level>)"));
    ASSERT_TRUE(level.Prepare());
    EXPECT_EQ(controller.log, (std::vector<std::string>{"hero 1"}));
    EXPECT_TRUE(level.workers.Empty());
    ASSERT_TRUE(Read(R"(<level mode="2"/>)"));
    // Mode 2 gets by without any waypoint.
    EXPECT_TRUE(level.Prepare());
}

TEST_F(LevelPrepareTest, SavedCrewIsKept)
{
    ASSERT_TRUE(ReadFile("saved.xml"));
    LevelObject* first = &level.workers[0];
    ASSERT_TRUE(level.Prepare()) << level.GetError();
    EXPECT_EQ(level.workers.Size(), 11u);
    // The same address shows that the saved workers were kept, not replaced by eleven new ones.
    EXPECT_EQ(&level.workers[0], first);
}

TEST_F(LevelPrepareTest, LevelsThatCannotBeWiredAreRefused)
{
    const struct
    {
        const char* text;
        // A word that must occur in the error text. The cases are, in turn: no waypoint of
        // subclass 1, id 1 on two objects, a path link to a missing object, an object link to a
        // missing object, and a path link to an object that is no waypoint.
        const char* reason;
    } cases[] = {
        {R"(<level><object class="3" subclass="0"/></level>)", "home"},
        {R"(<level><object id="1" class="3" subclass="1"/><object id="1"/></level>)", "twice"},
        {R"(<level><object id="1" class="3" subclass="1" links="2"/></level>)", "links"},
        {R"(<level><object id="1" class="3" subclass="1" obj_link="9"/></level>)", "links"},
        {R"(<level><object id="1" class="3" subclass="1" links="2"/><object id="2"/></level>)",
         "links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Reading succeeds in these cases; the refusal has to come from Prepare, which sees the
        // objects together.
        ASSERT_TRUE(Read(c.text));
        EXPECT_FALSE(level.Prepare());
        EXPECT_NE(level.GetError().find(c.reason), std::string::npos) << level.GetError();
        EXPECT_TRUE(level.objects.Empty());
    }
    // Ids 0 are no link and may repeat; a saved level keeps copies made in play and drops
    // links to objects that are gone.
    ASSERT_TRUE(Read(R"(<level><object class="3" subclass="1"/><object/><object/></level>)"));
    EXPECT_TRUE(level.Prepare()) << level.GetError();
    ASSERT_TRUE(Read(R"(<level state="2"><object id="1" class="3" subclass="1" obj_link="9"/>
        <object id="5"/><object id="5"/></level>)"));
    EXPECT_TRUE(level.Prepare()) << level.GetError();
}

} // namespace
