// Pop-up targets: they come up after their waits, stay up for the phase's
// time, escape with a fast fade out and stop coming once the count is used.
#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"
#include "tests/world/minigame/mini_game_fixture.h"

namespace {

// Spot 3 waits 500 + a draw below 1000 ms at first, 1000 + a draw below
// 2000 ms later; spot 4 waits 300 ms at first. Their moles fade.
const char* const kPopUps = R"(
  <object id="3" class="3" subclass="0" pos="-200,0" size="40,40" tex_speed="5,10" respawn="10,20" obj_link="30"/>
  <object id="4" class="3" subclass="0" pos="200,0" size="40,40" tex_speed="3,0" respawn="10,20" obj_link="31"/>
  <object id="30" tex="mole" class="0" flags="i" pos="-200,10" size="35,35"/>
  <object id="31" tex="mole" class="0" flags="i" pos="200,10" size="35,35"/>)";

class PopUpTest : public MiniGameTest
{
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        Load(kPopUps, Phase(1, 3, 15)); // up for 1500 ms
    }
};

TEST_F(PopUpTest, TargetComesUpStaysEscapesAndComesBackAfterTheLaterWait)
{
    ScriptedRandom random{200};
    LevelObject& spot = Object(3);
    LevelObject& mole = Object(30);
    Step(100.0f); // the first wait: 700 ms
    EXPECT_EQ(spot.respTime, 700);
    EXPECT_TRUE(spot.Has(kFlagBusy));
    Step(100.0f, 6);
    EXPECT_TRUE(mole.IsHidden());
    Step(100.0f); // 700 ms gone: it pops up
    EXPECT_FALSE(mole.IsHidden());
    EXPECT_EQ(mole.fadeDirection, 2);
    EXPECT_EQ(mole.box.Alpha(), 0);
    ASSERT_FALSE(Effects().empty());
    EXPECT_EQ(Effects().back(), "phase_fx");
    EXPECT_EQ(level.effects.At(level.effects.Size() - 1).point.x, -200.0f); // at the mole

    Step(100.0f); // still fading in: it stays up 15 x 100 ms
    EXPECT_EQ(spot.respTime, 1500);
    Step(100.0f, 14);
    EXPECT_EQ(mole.fadeDirection, 0);
    EXPECT_FALSE(spot.Has(kFlagDone));
    Step(100.0f); // it escapes
    EXPECT_TRUE(spot.Has(kFlagDone));
    EXPECT_EQ(mole.fadeDirection, -2);
    EXPECT_EQ(mole.box.Alpha(), 255);
    EXPECT_FALSE(mole.IsHidden());

    Step(100.0f, 6); // fading out
    EXPECT_TRUE(spot.Has(kFlagDone));
    Step(100.0f); // the fade ended: hidden, and the later wait of 1200 ms
    EXPECT_TRUE(mole.IsHidden());
    EXPECT_FALSE(spot.Has(kFlagDone));
    EXPECT_EQ(spot.respTime, 1200);
    Step(100.0f, 11);
    EXPECT_TRUE(mole.IsHidden());
    Step(100.0f);
    EXPECT_FALSE(mole.IsHidden());
    EXPECT_EQ(hud.heroHits, 0); // an escape costs nothing here
}

TEST_F(PopUpTest, WithTheCountUsedVisibleTargetsLeaveAtOnceAndNoneComesBack)
{
    ScriptedRandom random{200};
    Step(100.0f, 8); // both up: spot 4 at 300 ms, spot 3 at 700 ms
    LevelObject& first = Object(30);
    LevelObject& second = Object(31);
    ASSERT_FALSE(first.IsHidden());
    ASSERT_FALSE(second.IsHidden());
    Step(100.0f);
    level.phases.front().count = 0;
    Step(100.0f);
    EXPECT_EQ(first.fadeDirection, -2);
    EXPECT_EQ(second.fadeDirection, -2);
    EXPECT_TRUE(Object(3).Has(kFlagDone));
    EXPECT_TRUE(Object(4).Has(kFlagDone));
    const size_t effects = level.effects.Size();
    Step(100.0f, 400);
    EXPECT_TRUE(first.IsHidden());
    EXPECT_TRUE(second.IsHidden());
    EXPECT_EQ(level.effects.Size(), effects);
}

TEST_F(PopUpTest, TargetHitByTheClickGoesAwayAndTheWaitsGoOn)
{
    ScriptedRandom random{0};
    Step(100.0f, 6); // spot 4 came up at 300 ms and is fading in
    LevelObject& spot = Object(4);
    LevelObject& mole = Object(31);
    ASSERT_FALSE(mole.IsHidden());
    ASSERT_EQ(spot.respTime, 1400);
    // The click marks the spot used and fades the target out from its alpha.
    spot.flags |= kFlagDone;
    mole.fadeDirection = -2;
    mole.fadeValue = 5.0f * mole.box.Alpha();
    Step(100.0f);
    EXPECT_EQ(spot.respTime, 1400); // nothing counts down while it goes
    EXPECT_FALSE(mole.IsHidden());
    Step(100.0f, 2);
    EXPECT_TRUE(mole.IsHidden());
    EXPECT_FALSE(spot.Has(kFlagDone));
    EXPECT_EQ(spot.respTime, 1000); // the later wait
}

} // namespace
