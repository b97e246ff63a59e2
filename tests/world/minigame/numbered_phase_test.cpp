// Phases of numbered targets: a number is drawn after a wait, its target
// pulses, and a click on it counts; a click on another costs a life.
#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"
#include "tests/world/minigame/phase_fixture.h"

namespace {

// The hero's node 1; waypoints 2 and 3 (subclass 3) before the targets
// numbered 1 and 2.
const char* const kNumbered = R"(
  <object id="1" class="3" subclass="2" pos="0,-200" size="10,10"/>
  <object id="2" class="3" subclass="3" pos="-100,0" size="10,10" obj_link="20"/>
  <object id="3" class="3" subclass="3" pos="100,0" size="10,10" obj_link="21"/>
  <object id="20" class="0" pos="-100,20" size="20,20" respawn="1,0"/>
  <object id="21" class="0" pos="100,20" size="20,20" respawn="2,0"/>)";

const char* const kTwoNumbers =
    R"(<Phase type="6" length="2" speed="2" sound="hit" sound2="go" effect="spark"/>)";

class NumberedPhaseTest : public PhaseTest
{};

TEST_F(NumberedPhaseTest, HitsOnTheDrawnNumbersWinTheLevel)
{
    ScriptedRandom random{0};
    ASSERT_TRUE(Start(kNumbered, kTwoNumbers));
    EXPECT_EQ(sounds.played, std::vector<std::string>{"go"});
    EXPECT_EQ(control.GetPhaseTarget(), -700);
    Click(Object(2)); // nothing is active yet
    EXPECT_EQ(hud.heroHits, 0);
    Frames(34);
    EXPECT_LT(control.GetPhaseTarget(), 0);
    Frames(1);
    ASSERT_EQ(control.GetPhaseTarget(), 1);
    EXPECT_TRUE(Object(20).Has(kFlagPulsing | kFlagReachable));
    EXPECT_FALSE(Object(21).Has(kFlagPulsing));

    Click(Object(2));
    EXPECT_FALSE(Object(20).Has(kFlagPulsing | kFlagReachable));
    EXPECT_EQ(Object(20).box.Alpha(), 255);
    EXPECT_EQ(level.CurrentPhase()->count, 1);
    EXPECT_EQ(control.GetPhaseTarget(), -700);
    ASSERT_EQ(Effects(), std::vector<std::string>{"spark"});
    EXPECT_EQ(level.effects.At(0).point.x, -100.0f);

    Frames(35); // never the same number twice in a row
    ASSERT_EQ(control.GetPhaseTarget(), 2);
    Click(Object(3));
    Frames(1);
    EXPECT_TRUE(Won());
    EXPECT_EQ(hud.heroHits, 0);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"go", "hit", "hit"}));
}

TEST_F(NumberedPhaseTest, ClicksBesideTheNumberCostLivesUntilTheLevelIsLost)
{
    ScriptedRandom random{0};
    ASSERT_TRUE(Start(kNumbered, kTwoNumbers, 2));
    Frames(35);
    ASSERT_EQ(control.GetPhaseTarget(), 1);
    Click(Object(3));
    EXPECT_EQ(hud.heroHits, 1);
    EXPECT_FALSE(control.IsLost());
    // The number stays active.
    EXPECT_EQ(control.GetPhaseTarget(), 1);
    EXPECT_TRUE(Object(20).Has(kFlagPulsing));
    Click(Object(3));
    EXPECT_TRUE(Lost());
    Frames(1);
    EXPECT_TRUE(Lost());
}

} // namespace
