// Phases the hero walks in: to each waypoint clicked (it stays there), or
// to the resource of the drawn number and back, which counts a hit or a
// miss when it is home.
#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"
#include "tests/world/minigame/phase_fixture.h"

namespace {

// The hero's node 1; waypoint 2 before resource 20, and beyond it waypoint
// 3 before resource 21.
const char* const kWalks = R"(
  <object id="1" class="3" subclass="2" pos="0,-200" size="10,10" links="2"/>
  <object id="2" class="3" pos="0,0" size="10,10" links="1,3" obj_link="20"/>
  <object id="3" class="3" pos="0,200" size="10,10" links="2" obj_link="21"/>
  <object id="20" class="1" subclass="301" pos="20,0" size="20,20"/>
  <object id="21" class="1" subclass="301" pos="20,200" size="20,20"/>)";

// The hero's node 1 between waypoints 2 and 3, before the resources
// numbered 1 and 2.
const char* const kFetches = R"(
  <object id="1" class="3" subclass="2" pos="0,-200" size="10,10" links="2,3"/>
  <object id="2" class="3" pos="-100,0" size="10,10" links="1" obj_link="20"/>
  <object id="3" class="3" pos="100,0" size="10,10" links="1" obj_link="21"/>
  <object id="20" tex="berry" class="1" subclass="301" pos="-100,20" size="20,20" respawn="1,0"/>
  <object id="21" tex="nut" class="1" subclass="301" pos="100,20" size="20,20" respawn="2,0"/>)";

class HeroPhaseTest : public PhaseTest
{
protected:
    bool HeroIdle() { return !Hero().Has(kFlagBusy) && Hero().job->path.empty(); }
};

TEST_F(HeroPhaseTest, WalksFromWaypointToWaypointAndEachArrivalCounts)
{
    ASSERT_TRUE(Start(kWalks, R"(<Phase type="3" length="2" angle="2"/>)"));
    LevelObject& hero = Hero();
    EXPECT_EQ(hero.textureName, "hero_stand");
    EXPECT_EQ(hero.job->direction, 2);
    // Waypoint 3 lies beyond the unvisited 2: no route, nothing changes.
    Click(Object(3));
    EXPECT_FALSE(hero.Has(kFlagBusy));
    EXPECT_TRUE(hero.job->path.empty());
    EXPECT_FALSE(Object(21).Has(kFlagAssigned));

    Click(Object(2));
    EXPECT_TRUE(hero.Has(kFlagBusy));
    EXPECT_TRUE(hero.job->returnPath.empty());
    EXPECT_TRUE(Object(20).Has(kFlagAssigned));
    Click(Object(3)); // a busy hero ignores clicks
    EXPECT_FALSE(Object(21).Has(kFlagAssigned));
    ASSERT_TRUE(RunUntil([&] { return HeroIdle(); }));
    EXPECT_EQ(level.CurrentPhase()->count, 1);
    EXPECT_NEAR(hero.box.centre.y, 0.0f, 12.0f); // within the waypoint's radius
    EXPECT_EQ(level.specialNodes[1], Object(2).pathNode);

    Click(Object(3));
    ASSERT_TRUE(RunUntil([&] { return Won(); }));
    EXPECT_NEAR(hero.box.centre.y, 200.0f, 12.0f);
    EXPECT_EQ(hud.heroHits, 0);
}

TEST_F(HeroPhaseTest, FetchesTheDrawnResourceAndBackForAHit)
{
    ScriptedRandom random{0};
    ASSERT_TRUE(Start(kFetches, R"(<Phase type="5" length="2" speed="2" sound2="ask"/>)"));
    Click(Object(2)); // no number yet
    EXPECT_FALSE(Hero().Has(kFlagBusy));
    Frames(35);
    ASSERT_EQ(control.GetPhaseTarget(), 1);
    EXPECT_EQ(hud.hints, std::vector<std::string>{"berry"});
    EXPECT_TRUE(hud.hintShown);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"ask"});

    Click(Object(2));
    LevelObject& hero = Hero();
    ASSERT_TRUE(hero.Has(kFlagBusy));
    EXPECT_FALSE(hud.hintShown);
    std::vector<int> back(hero.job->path.rbegin(), hero.job->path.rend());
    EXPECT_EQ(hero.job->returnPath, back);
    ASSERT_TRUE(RunUntil([&] { return level.CurrentPhase()->count == 1; }));
    EXPECT_NEAR(hero.box.centre.y, -200.0f, 1.0f);
    EXPECT_FALSE(Object(20).IsHidden());
    EXPECT_LT(control.GetPhaseTarget(), 0);

    Frames(35);
    ASSERT_EQ(control.GetPhaseTarget(), 2);
    EXPECT_EQ(hud.hints, (std::vector<std::string>{"berry", "nut"}));
    Click(Object(3));
    ASSERT_TRUE(RunUntil([&] { return Won(); }));
    EXPECT_EQ(hud.heroHits, 0);
}

TEST_F(HeroPhaseTest, FetchingTheWrongResourceCostsALifeAndTheLastLosesTheLevel)
{
    ScriptedRandom random{0};
    ASSERT_TRUE(Start(kFetches, R"(<Phase type="5" length="2" speed="2"/>)", 1));
    Frames(35);
    ASSERT_EQ(control.GetPhaseTarget(), 1);
    Click(Object(3));
    ASSERT_TRUE(RunUntil([&] { return control.GetStateTime() >= 0.0f; }));
    EXPECT_EQ(hud.heroHits, 1);
    EXPECT_TRUE(Lost());
    EXPECT_EQ(level.CurrentPhase()->count, 2);
}

} // namespace
