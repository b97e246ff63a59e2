// Phases of targets clicked at their waypoints: attackers that strike at
// the hero until enough hits are counted, and pop-up targets that leave
// when hit or when their time is up.
#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"
#include "tests/world/minigame/phase_fixture.h"

namespace {

// Attacker 20 (four frames of 50 ms) at spot 2, which rests 300 ms plus a
// draw below 100 ms between attacks; a plain waypoint 3 before a stone.
const char* const kAttackers = R"(
  <object id="1" class="3" subclass="2" pos="0,-200" size="10,10"/>
  <object id="2" class="3" subclass="13" pos="0,0" size="10,10" respawn="3,1" obj_link="20"/>
  <object id="20" tex="wolf" class="1" subclass="302" pos="0,20" size="20,20" sprite="4,1,50,0,4,0"/>
  <object id="3" class="3" pos="200,0" size="10,10" obj_link="30"/>
  <object id="30" class="0" pos="200,20" size="20,20"/>)";

const char* const kTwoHits = R"(<Phase type="0" length="2" sound="hit" effect="spark"/>)";

// Pop-up spots 2 and 3: the first target up after 200 ms, the other after
// 600 ms; each stays up 400 ms.
const char* const kPopUps = R"(
  <object id="1" class="3" subclass="2" pos="0,-200" size="10,10"/>
  <object id="2" class="3" pos="-100,0" size="10,10" tex_speed="2,0" respawn="20,0" obj_link="20"/>
  <object id="3" class="3" pos="100,0" size="10,10" tex_speed="6,0" respawn="20,0" obj_link="21"/>
  <object id="20" class="0" flags="i" pos="-100,20" size="20,20"/>
  <object id="21" class="0" flags="i" pos="100,20" size="20,20"/>)";

class TargetPhaseTest : public PhaseTest
{};

TEST_F(TargetPhaseTest, AttackersCountEachHitAndGoOnceTheCountIsUsed)
{
    ScriptedRandom random{0};
    ASSERT_TRUE(Start(kAttackers, kTwoHits));
    LevelObject& wolf = Object(20);
    EXPECT_EQ(Hero().textureName, "hero_pose");
    Click(Object(3)); // not an attacker's spot
    EXPECT_EQ(level.CurrentPhase()->count, 2);
    EXPECT_TRUE(sounds.played.empty());
    Click(Object(2));
    EXPECT_EQ(level.CurrentPhase()->count, 1);
    EXPECT_EQ(Hero().textureName, "hero_click");
    EXPECT_EQ(wolf.fadeDirection, 0); // it stays while hits are needed
    EXPECT_FALSE(Object(2).Has(kFlagDone));
    Click(Object(2));
    EXPECT_EQ(level.CurrentPhase()->count, 0);
    EXPECT_EQ(wolf.fadeDirection, -2);
    EXPECT_TRUE(Object(2).Has(kFlagDone));
    Click(Object(2)); // a used waypoint is not hit again
    EXPECT_EQ(level.CurrentPhase()->count, 0);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"hit", "hit"}));
    EXPECT_EQ(Effects(), (std::vector<std::string>{"spark", "spark"}));

    // The phase ends once the attacker has faded away and the hero's click
    // is over.
    Frames(5);
    EXPECT_FALSE(Won());
    ASSERT_TRUE(RunUntil([&] { return Won(); }));
    EXPECT_TRUE(wolf.IsHidden());
    EXPECT_EQ(hud.heroHits, 0);
}

TEST_F(TargetPhaseTest, AttackersLeftAloneStrikeTheHeroToDefeat)
{
    ScriptedRandom random{0};
    ASSERT_TRUE(Start(kAttackers, kTwoHits, 3));
    ASSERT_TRUE(RunUntil([&] { return hud.heroHits == 1; }));
    EXPECT_FALSE(control.IsLost());
    ASSERT_TRUE(RunUntil([&] { return Lost(); }));
    EXPECT_EQ(hud.heroHits, 3);
}

TEST_F(TargetPhaseTest, PopUpsHitBeforeTheyEscapeWinTheLevel)
{
    ScriptedRandom random{0};
    ASSERT_TRUE(Start(kPopUps, R"(<Phase type="1" length="2" speed="4"/>)"));
    Click(Object(2)); // still hidden
    EXPECT_EQ(level.CurrentPhase()->count, 2);
    ASSERT_TRUE(RunUntil([&] { return !Object(20).IsHidden(); }));
    Click(Object(2));
    EXPECT_EQ(level.CurrentPhase()->count, 1);
    EXPECT_TRUE(Object(2).Has(kFlagDone));
    Click(Object(2));
    EXPECT_EQ(level.CurrentPhase()->count, 1);
    ASSERT_TRUE(RunUntil([&] { return !Object(21).IsHidden(); }));
    Click(Object(3));
    ASSERT_TRUE(RunUntil([&] { return Won(); }));
    EXPECT_TRUE(Object(20).IsHidden());
    EXPECT_TRUE(Object(21).IsHidden());
}

TEST_F(TargetPhaseTest, PopUpsThatEscapeCostNothingAndTheirPhaseGoesOn)
{
    ScriptedRandom random{0};
    ASSERT_TRUE(Start(kPopUps, R"(<Phase type="1" length="2" speed="4"/>)"));
    ASSERT_TRUE(RunUntil([&] { return !Object(20).IsHidden(); }));
    ASSERT_TRUE(RunUntil([&] { return Object(20).IsHidden(); }));
    Frames(200);
    EXPECT_EQ(level.CurrentPhase()->count, 2);
    EXPECT_EQ(hud.heroHits, 0);
    EXPECT_EQ(PhaseType(), 1);
    EXPECT_LT(control.GetStateTime(), 0.0f);
}

} // namespace
