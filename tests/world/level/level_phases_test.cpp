/*
 * Checks when a mini-game phase counts as finished and is taken off the list. Tests set the type
 * and count of the first of two phases, change the objects or the hero that can hold it, and call
 * CheckPhaseGoal; one phase left means that the goal was reached. The screen's refresh counter
 * shows whether the objectives were redrawn on the way.
 */
#include <gtest/gtest.h>

#include "tests/world/level/level_fixture.h"
#include "world/tables/anim_desc.h"

namespace {

// A mini-game with one attacker (subclass 13) and one pop-up target
// (subclass 0), both linked to visible objects, and two phases.
class LevelPhasesTest : public LevelTest
{
protected:
    void SetUp() override
    {
        LevelTest::SetUp();
        ReadArena();
    }

    void ReadArena()
    {
        ASSERT_TRUE(Read(R"(<level mode="3">
            <object id="1" class="3" subclass="13" obj_link="11"/><object id="11"/>
            <object id="2" class="3" subclass="0" obj_link="12"/><object id="12"/></level>)"));
        // Two phases, so that finishing the first leaves a list that is not empty.
        level.phases.resize(2);
        level.phases[1].type = 42;
    }

    // The current phase with that type and count 0.
    void Phase(int type)
    {
        level.phases[0].type = type;
        level.phases[0].count = 0;
    }
    bool Ended() const { return level.phases.size() == 1; }
};

TEST_F(LevelPhasesTest, GoalWaitsForTheCountAndTheTargets)
{
    // One hit is still outstanding, which holds the phase whatever the objects do.
    level.phases[0].count = 1;
    level.CheckPhaseGoal();
    EXPECT_FALSE(Ended());

    const struct
    {
        int type;
        // Type 0 is held by object 11, linked to the attacker, and type 1 by object 12, linked to
        // the target.
        int hiddenId; // hiding it lets the phase end
    } cases[] = {{0, 11}, {1, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Read again for each case, because the previous one hid an object and used up a phase.
        ReadArena();
        screen.refreshes = 0;
        Phase(c.type);
        level.CheckPhaseGoal();
        EXPECT_FALSE(Ended());
        level.FindObject(c.hiddenId)->flags |= kFlagHidden;
        level.CheckPhaseGoal();
        EXPECT_TRUE(Ended());
        EXPECT_EQ(controller.log.back(), "start phase");
        EXPECT_EQ(screen.refreshes, 1);
    }
}

TEST_F(LevelPhasesTest, CreaturePhaseEndsWhenNoCreatureIsLeft)
{
    Phase(2);
    LevelObject& creature = level.workers.Create("", 0, {});
    level.CheckPhaseGoal();
    EXPECT_FALSE(Ended());
    EXPECT_EQ(screen.refreshes, 0);

    creature.flags |= kFlagDone; // all hit: only the objectives change
    level.CheckPhaseGoal();
    EXPECT_FALSE(Ended());
    EXPECT_EQ(screen.refreshes, 1);

    level.workers.DeleteAll();
    level.CheckPhaseGoal();
    EXPECT_TRUE(Ended());
    // Two refreshes are added here, where finishing a phase of type 0 or 1 adds one.
    EXPECT_EQ(screen.refreshes, 3);
}

TEST_F(LevelPhasesTest, HeroShowingItsHitAnimationHoldsThePhase)
{
    // The table must be written and mounted before loading. It names "hero_hit", and the hero
    // holds the phase while his texture has that name.
    Write("anim_params.xml", R"(<DescTable><Worker wp="1" id="6" name="hero_hit"/></DescTable>)");
    Mount();
    ASSERT_TRUE(LoadAnimDescs());
    LevelObject hero("hero_hit");
    hero.subclass = 1;
    controller.hero = &hero;
    Phase(5);
    level.CheckPhaseGoal();
    EXPECT_FALSE(Ended());
    hero.textureName = "hero_walk";
    level.CheckPhaseGoal();
    EXPECT_TRUE(Ended());
}

TEST_F(LevelPhasesTest, HitsCountThroughTheScreen)
{
    level.phases[0].count = 2;
    level.phases[0].startCount = 5;
    level.CountPhaseHit();
    EXPECT_EQ(level.phases[0].count, 1);
    // startCount takes the remaining count, 1, instead of going down from 5 to 4.
    EXPECT_EQ(level.phases[0].startCount, 1);
    EXPECT_EQ(screen.refreshes, 0);
    level.CountPhaseHit();
    EXPECT_EQ(level.phases[0].startCount, 0);
    // The refresh comes when the count reaches 0, not at the first hit.
    EXPECT_EQ(screen.refreshes, 1);

    level.phases.clear();
    level.CountPhaseHit(); // no phase: the screen is still told
    EXPECT_EQ(screen.refreshes, 1);
}

} // namespace
