// Frame by frame with fixed frame times: fades, the pulse, idle pauses,
// texture scroll and travel.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"
#include "tests/world/behaviour/behaviour_fixture.h"

namespace {

using ObjectTimingTest = BehaviourTest;

// A full fade is 1275 value units, five to each step of alpha. With the object's default fade time
// 1 ms adds one unit, so a 100 ms frame adds 100 units, or 20 alpha.
TEST_F(ObjectTimingTest, FadeInGainsItsShareOfTheFadeTimeEachFrame)
{
    // The sway flag matters here: this object fades step by step, while the stone in
    // NonFadingObjectsTakeTheirAlphaAtOnce, which lacks it, jumps to its final alpha.
    LevelObject& tree = Add(1, ObjectClass::Plain, kFlagSway);
    behaviour.StartFade(tree, 1, 0.0f);
    EXPECT_EQ(tree.box.Alpha(), 0);
    for (int frame = 1; frame <= 12; ++frame) {
        Step(100.0f);
        EXPECT_EQ(tree.box.Alpha(), 20 * frame) << frame; // +100 value units, alpha +20
        EXPECT_EQ(tree.fadeDirection, 1);
    }
    // Frame 12 left the value at 1200 and alpha at 240. The thirteenth frame overshoots, so alpha
    // is capped at 255 and both direction and value go back to 0.
    Step(100.0f); // 1300 >= 1275: full and at rest
    EXPECT_EQ(tree.box.Alpha(), 255);
    EXPECT_EQ(tree.fadeDirection, 0);
    EXPECT_EQ(tree.fadeValue, 0.0f);
    Step(100.0f);
    EXPECT_EQ(tree.box.Alpha(), 255);
}

TEST_F(ObjectTimingTest, FadeOutHoldsFullAlphaUntilBelowAFullFade)
{
    LevelObject& tree = Add(1, ObjectClass::Plain, kFlagSway);
    // A start value above 1275 works as a delay. After seven frames the value is 1300, still more
    // than a full fade, so alpha stays capped at 255; at 1200 it is 1200 / 5 = 240.
    behaviour.StartFade(tree, -1, 2000.0f);
    for (int frame = 0; frame < 7; ++frame) // 2000 down to 1300
    {
        Step(100.0f);
        EXPECT_EQ(tree.box.Alpha(), 255) << frame;
    }
    Step(100.0f); // 1200
    EXPECT_EQ(tree.box.Alpha(), 240);
    // Twelve frames take 1200 down to exactly 0. The fade ends only below 0, so the direction is
    // still -1 here and one more frame is needed.
    Step(100.0f, 12); // 0
    EXPECT_EQ(tree.fadeDirection, -1);
    Step(100.0f); // below 0: ended
    EXPECT_EQ(tree.fadeDirection, 0);
    EXPECT_FALSE(tree.IsHidden()); // a normal level leaves the hidden flag alone

    // A fade out from 0 starts at a full fade; twice as fast with -2.
    behaviour.StartFade(tree, -2, 0.0f);
    // The start value 0 is replaced by a full fade, or the fade out would be over at once. The
    // direction also acts as a speed: 1275 - 2 x 100 = 1075.
    EXPECT_EQ(tree.fadeValue, 1275.0f);
    Step(100.0f);
    EXPECT_EQ(tree.fadeValue, 1075.0f);
}

TEST_F(ObjectTimingTest, FadeEndsAtOnceWithoutFadeTimeAndHidesResourcesInMiniGames)
{
    level.mode = Level::kModeMiniGame;
    LevelObject& berry = Add(1, ObjectClass::Respawning);
    berry.respawn = {2, 3}; // fades
    // With no fade time there is no rate to step by, so the first frame completes the fade
    // whatever its length.
    berry.fadeTime = 0;
    behaviour.StartFade(berry, 1, 0.0f);
    Step(16.0f);
    EXPECT_EQ(berry.box.Alpha(), 255);
    EXPECT_EQ(berry.fadeDirection, 0);

    berry.fadeTime = 1275;
    behaviour.StartFade(berry, -1, 0.0f);
    // Thirteen frames take 1275 to -25, the first value below 0. In a mini game the end of the
    // fade also sets the hidden flag on this resource, unlike in the normal level tested above.
    Step(100.0f, 13);
    EXPECT_EQ(berry.fadeDirection, 0);
    EXPECT_TRUE(berry.IsHidden());
}

// StartFade itself sets the final alpha for such objects, so no Step is run between the calls and
// the checks.
TEST_F(ObjectTimingTest, NonFadingObjectsTakeTheirAlphaAtOnce)
{
    LevelObject& stone = Add(1);
    stone.respawn = {1, 1};
    behaviour.StartFade(stone, 1, 0.0f);
    EXPECT_EQ(stone.box.Alpha(), 255);
    EXPECT_EQ(stone.fadeDirection, 0);
    stone.flags |= kFlagHidden;
    behaviour.StartFade(stone, -1, 0.0f);
    EXPECT_EQ(stone.box.Alpha(), 0);
}

// For the plain object alpha follows 100 - 100 x sin(5 x clock + id), which swings between 0 and
// 200. The id shifts the phase, so neighbouring objects do not pulse in unison.
TEST_F(ObjectTimingTest, PulseSwingsTargetsButNotBuildings)
{
    LevelObject& house = Add(1, ObjectClass::Building, kFlagPulsing);
    LevelObject& tree = Add(0, ObjectClass::Plain, kFlagPulsing);
    // Starting from 0 proves that the update itself brings the building to full alpha.
    house.box.SetAlpha(0);
    Step(16.0f);
    EXPECT_EQ(house.box.Alpha(), 255);
    EXPECT_EQ(tree.box.Alpha(), 100);                      // id 0 at clock 0
    const float quarter = static_cast<float>(M_PI / 10.0); // 5 x clock = pi / 2
    hooks.sceneClock = quarter;
    Step(16.0f);
    EXPECT_EQ(tree.box.Alpha(), 0);
    // 5 x clock is now 3 pi / 2, where the sine is -1: 100 + 100 = 200, the top of the swing.
    hooks.sceneClock = 3.0f * quarter;
    Step(16.0f);
    EXPECT_EQ(tree.box.Alpha(), 200);
    tree.id = 3;
    hooks.sceneClock = 0.0f;
    Step(16.0f);
    // The id alone gives sin(3) = 0.141, so the value is 85.9 and the conversion to a byte cuts it
    // to 85.
    EXPECT_EQ(tree.box.Alpha(), static_cast<uint8_t>(100.0f - 100.0f * std::sin(3.0f)));
}

// Phase types 3 and 6 let the plain object pulse, but only type 3 shows the building. Without a
// phase, or with type 1, both stay at alpha 0.
TEST_F(ObjectTimingTest, PulseShowsInMiniGamesOnlyInItsPhases)
{
    level.mode = Level::kModeMiniGame;
    LevelObject& plain = Add(1, ObjectClass::Plain, kFlagPulsing);
    LevelObject& house = Add(2, ObjectClass::Building, kFlagPulsing);
    struct Case
    {
        int phase; // -1: none
        int plainAlpha;
        int houseAlpha;
    };
    const Case cases[] = {{-1, 0, 0},
                          {1, 0, 0},
                          {3, 100 - static_cast<int>(100 * std::sin(1.0f)), 255},
                          {6, 100 - static_cast<int>(100 * std::sin(1.0f)), 0}};
    for (const Case& c : cases) {
        level.phases.clear();
        if (c.phase >= 0)
            level.phases.emplace_back().type = c.phase;
        Step(16.0f);
        // The expected value cuts the sine term before subtracting (100 - 84 = 16), while cutting
        // the final 15.85 gives 15, hence the tolerance of one.
        EXPECT_NEAR(plain.box.Alpha(), c.plainAlpha, 1) << c.phase;
        EXPECT_EQ(house.box.Alpha(), c.houseAlpha) << c.phase;
    }
}

TEST_F(ObjectTimingTest, IdlePauseHoldsTheLastFrameForItsTime)
{
    LevelObject& bird = Add(1);
    Animate(bird, {2, 2, 50, 0, 0, 0}); // frames 0-3
    // The first two entries bound the pause in units of 10 ms, so 50 means 500 ms. The third is
    // the running state: 0 asks for a new pause, a positive value is the pause in force and -1
    // means the animation plays.
    bird.animTime = {50, 50, 0};
    Step(100.0f); // the first pause begins on the last frame
    EXPECT_EQ(bird.animation->currentFrame, 3);
    EXPECT_EQ(bird.animation->step, 0);
    EXPECT_EQ(bird.animTime[2], 500);
    Step(100.0f, 4);
    EXPECT_EQ(bird.animation->step, 0);
    Step(100.0f); // exactly 500 ms later it runs again from its start
    EXPECT_EQ(bird.animation->step, 1);
    EXPECT_EQ(bird.animation->currentFrame, 0);
    EXPECT_EQ(bird.animTime[2], -1);

    for (int frame = 1; frame <= 3; ++frame) {
        // Step alone does not move the frames in this test, so they are advanced by hand. 51 ms is
        // just over the 50 ms a frame lasts, and clearing the timer keeps the leftover out of the
        // next pass. Three passes lead from frame 0 to frame 3.
        bird.animation->Advance(51.0f);
        bird.animation->timer = 0.0f;
        Step(16.0f);
    }
    EXPECT_EQ(bird.animation->step, 0); // stopped on the last frame: the next pause
    EXPECT_EQ(bird.animTime[2], 0);

    ScriptedRandom random{700};
    // The range is 200 to 900 ms, a spread of 700. A draw of 700 wraps to 0, which leaves the
    // minimum.
    bird.animTime = {20, 90, 0}; // a range: drawn through the game generator
    Step(16.0f);
    EXPECT_EQ(bird.animTime[2], 200 + 700 % 700);
    EXPECT_EQ(random.Draws(), 1);
    bird.animTime = {90, 20, 0}; // given the wrong way round: the same range
    Step(16.0f);
    EXPECT_EQ(bird.animTime[2], 200);
    EXPECT_EQ(random.Draws(), 2);
}

// The twenty frames last 2000 ms, well past the 500 ms that the upper bound of 50 would allow.
// Both Step and Draw run, so neither updating nor drawing may start the animation.
TEST_F(ObjectTimingTest, NegativeIdleMinimumNeverStartsByItself)
{
    ASSERT_TRUE(Read(
        R"(<level mode="2"><object id="1" flags="t" sprite="2,2,50,0,0,1" animtime="-1,50"/></level>)"));
    LevelObject& bird = level.objects[0];
    ASSERT_TRUE(bird.animation);
    ASSERT_TRUE(level.Prepare());
    EXPECT_EQ(bird.animation->step, 0);
    EXPECT_EQ(bird.animation->currentFrame, 1);
    for (int i = 0; i < 20; ++i) {
        Step(100.0f);
        level.Draw(100.0f);
    }
    EXPECT_EQ(bird.animation->currentFrame, 1);
    EXPECT_EQ(bird.animation->step, 0);
}

TEST_F(ObjectTimingTest, ScrollingTextureWrapsWithinOneTexture)
{
    LevelObject& river = Add(1, ObjectClass::Plain, kFlagScroll);
    river.texSpeed = {30.0f, -50.0f};
    Step(1000.0f); // 0.3 and -0.5 textures per second
    EXPECT_FLOAT_EQ(river.scrollOffset.x, 0.3f);
    EXPECT_FLOAT_EQ(river.scrollOffset.y, -0.5f);
    // After four seconds x has reached 1.2 and wrapped to 0.2. For y the steps are -1.0, -1.5
    // wrapped to -0.5, then -1.0 again: exactly -1 is kept and only a value beyond it wraps.
    Step(1000.0f, 3);
    EXPECT_NEAR(river.scrollOffset.x, 0.2f, 1e-5f);
    EXPECT_NEAR(river.scrollOffset.y, -1.0f, 1e-5f); // -1.5 came back by one
    river.flags |= kFlagSway;                        // swaying objects do not scroll
    Step(1000.0f);
    EXPECT_NEAR(river.scrollOffset.x, 0.2f, 1e-5f);
}

TEST_F(ObjectTimingTest, TravellerStopsOnItsTargetAndReleasesItsEffect)
{
    LevelObject& log =
        Add(1, ObjectClass::Plain, kFlagScroll | kFlagMoving | kFlagDone | kFlagHasEffect);
    LevelObject& bank = Add(2, ObjectClass::Plain, 0, {100.0f, 0.0f});
    log.linkedObject = &bank;
    // Only the length of the speed counts for a traveller with a target: sqrt(30² + 40²) = 50. The
    // direction comes from the target, so the log moves straight along x.
    log.texSpeed = {30.0f, 40.0f}; // 50 units a second
    Animate(log, {1, 1, 50, 0, 0, 0});
    log.respawn = {2, 2};
    log.attachedEffect = std::make_unique<LevelEffectItem>("dust", log.box.centre);
    Step(1000.0f);
    EXPECT_FLOAT_EQ(log.box.centre.x, 50.0f);
    EXPECT_TRUE(log.Has(kFlagMoving));
    // 1500 ms would cover 75 units with only 50 left, so the move is cut short at the target's
    // centre instead of passing it.
    Step(1500.0f);
    EXPECT_FLOAT_EQ(log.box.centre.x, 100.0f);
    EXPECT_FALSE(log.Has(kFlagMoving | kFlagScroll | kFlagHasEffect));
    // Ownership of the effect moves from the object to the level's list, where it outlives the
    // journey.
    EXPECT_EQ(log.attachedEffect, nullptr);
    EXPECT_EQ(level.effects.Size(), 1u); // released to play out
    EXPECT_EQ(log.animation->step, 0);

    // Without a target the picture slides out of its box.
    LevelObject& plank = Add(3, ObjectClass::Plain, kFlagScroll | kFlagMoving | kFlagDone);
    plank.texSpeed = {8.0f, 0.0f};
    // The left edge goes from -8 to 0 while the right half of the texture is cut off, so the
    // picture never leaves its original box. After 16 units nothing is left to show and the
    // movement ends.
    Step(1000.0f); // 8 of 16 units
    EXPECT_FLOAT_EQ(plank.box.corners[0].x, 0.0f);
    EXPECT_FLOAT_EQ(plank.box.uv.x2, 0.5f);
    EXPECT_TRUE(plank.Has(kFlagMoving));
    Step(1000.0f);
    EXPECT_FALSE(plank.Has(kFlagMoving));
}

} // namespace
