// Eagles: launched along a branch other than the last one, they turn into
// their attack form before the target, strike there and fly back to the
// launcher, which is then free for the next.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"
#include "tests/world/minigame/eagle_level.h"
#include "tests/world/minigame/mini_game_fixture.h"

namespace {

// The eagles' level with the hero 90 at its node 2.
const std::string kEagles = std::string(kEagleLevel) + R"(
  <object id="90" class="6" subclass="1" pos="0,-200" size="30,30"/>)";

class EagleTest : public MiniGameTest
{
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        Load(kEagles, Phase(4, 2, 50)); // 10 units a 20 ms frame
        hooks.hero = &Object(90);
        baseObjects = level.objects.Size();
    }

    // The eagle of the flight under way, or null.
    LevelObject* Eagle() const { return level.objects.At(baseObjects); }

    // Frames until the condition holds; false after the limit.
    bool StepUntil(const std::function<bool()>& done, int limit = 500)
    {
        for (int i = 0; i < limit; ++i) {
            Step(20.0f);
            if (done())
                return true;
        }
        return false;
    }

    size_t baseObjects = 0;
};

TEST_F(EagleTest, FlightAlongTheBranchDrawnToTheStrikeAndBack)
{
    ScriptedRandom random{1};
    Step(20.0f);
    ASSERT_EQ(level.objects.Size(), baseObjects + 2);
    LevelObject& eagle = *Eagle();
    LevelObject& form = level.objects[baseObjects + 1];
    EXPECT_EQ(eagle.objectClass, ObjectClass::Worker);
    EXPECT_EQ(eagle.subclass, 12);
    EXPECT_EQ(eagle.linkedObject, &form);
    EXPECT_FALSE(eagle.IsHidden());
    EXPECT_TRUE(form.IsHidden());
    EXPECT_TRUE(Object(20).Has(kFlagBusy));
    EXPECT_TRUE(Object(40).IsHidden());
    EXPECT_TRUE(Object(41).IsHidden());
    EXPECT_EQ(Object(42).fadeTime, 2); // branch slot 1 taken
    // Appended during the update, it was updated in the same frame: it left
    // the launcher's node for branch 12.
    EXPECT_TRUE(eagle.Has(kFlagBusy));
    EXPECT_EQ(PathIds(eagle.job->path), (std::vector<int>{20, 4, 8, 12}));
    EXPECT_TRUE(eagle.job->returnPath.empty());
    EXPECT_EQ(eagle.job->animation, -1);

    // Before the target it takes its attack form, with lightning at the hero.
    ASSERT_TRUE(StepUntil([&] { return eagle.IsHidden(); }));
    EXPECT_TRUE(eagle.Has(kFlagAtWork));
    EXPECT_FALSE(form.IsHidden());
    EXPECT_EQ(eagle.box.centre.y, -50.0f);
    EXPECT_EQ(form.box.centre.y, eagle.box.centre.y); // the form flies with it
    ASSERT_EQ(Effects(), (std::vector<std::string>{"lightning_hit"}));
    EXPECT_EQ(level.effects.At(0).point.y, -200.0f);
    EXPECT_EQ(hud.heroHits, 0);

    // At the target it strikes and shows itself again.
    ASSERT_TRUE(StepUntil([&] { return hud.heroHits > 0; }));
    EXPECT_EQ(eagle.box.centre.y, -150.0f);
    EXPECT_FALSE(eagle.IsHidden());
    EXPECT_TRUE(form.IsHidden());
    EXPECT_EQ(level.phases.front().count, 2);

    // Back at the launcher both go, the launcher is free and shows again.
    ASSERT_TRUE(StepUntil([&] { return level.phases.front().count == 1; }));
    EXPECT_EQ(level.objects.Size(), baseObjects);
    EXPECT_FALSE(Object(20).Has(kFlagBusy));
    EXPECT_FALSE(Object(40).IsHidden());
    EXPECT_EQ(hud.heroHits, 1);
}

TEST_F(EagleTest, TwoEaglesInARowNeverTakeTheSameBranch)
{
    ScriptedRandom random{1, 1, 1, 2};
    Step(20.0f);
    ASSERT_NE(Eagle(), nullptr);
    EXPECT_EQ(Eagle()->job->path.back(), Object(12).pathNode->index);
    ASSERT_TRUE(StepUntil([&] { return level.phases.front().count == 1; }));
    Step(20.0f); // the next launch draws 1 twice more, then 2
    ASSERT_NE(Eagle(), nullptr);
    EXPECT_EQ(random.Draws(), 4);
    EXPECT_EQ(PathIds(Eagle()->job->path), (std::vector<int>{20, 4, 8, 13}));
    EXPECT_EQ(Object(42).fadeTime, 3);
    // The launcher's other branches are back for every later search.
    const auto& slots = Object(20).pathNode->neighbours;
    EXPECT_EQ(slots[0], Object(11).pathNode);
    EXPECT_EQ(slots[1], Object(12).pathNode);
    EXPECT_EQ(slots[2], Object(13).pathNode);
}

TEST_F(EagleTest, ASourceRepeatingTheLastBranchStillGivesAnother)
{
    ScriptedRandom random{0};
    Object(42).fadeTime = 1; // the last eagle took slot 0
    Step(20.0f);
    ASSERT_NE(Eagle(), nullptr);
    EXPECT_EQ(PathIds(Eagle()->job->path), (std::vector<int>{20, 4, 8, 12}));
}

TEST_F(EagleTest, HitEagleFliesBackAtDoubleSpeedWithoutStriking)
{
    ScriptedRandom random{1};
    Step(20.0f);
    LevelObject& eagle = *Eagle();
    Step(20.0f, 3);
    eagle.flags |= kFlagDone; // hit by the player's click
    const Vec2 before = eagle.box.centre;
    Step(20.0f);
    EXPECT_FLOAT_EQ(Distance(before, eagle.box.centre), 20.0f);
    ASSERT_TRUE(StepUntil([&] { return level.phases.front().count == 1; }));
    EXPECT_EQ(hud.heroHits, 0);
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(level.objects.Size(), baseObjects);
}

TEST_F(EagleTest, WithoutARouteTheEagleFliesBetweenTheHeroAndTheLauncher)
{
    ScriptedRandom random{1};
    level.specialNodes[3] = nullptr; // no target node
    Step(20.0f);
    ASSERT_NE(Eagle(), nullptr);
    // [launcher, hero] with the start in front; the hero's node passed.
    EXPECT_EQ(PathIds(Eagle()->job->path), (std::vector<int>{2, 20}));
}

TEST_F(EagleTest, AnIncompleteChainLaunchesNothing)
{
    ScriptedRandom random{1};
    Object(42).linkedObject = nullptr; // no attack form
    Step(20.0f, 10);
    EXPECT_EQ(level.objects.Size(), baseObjects);
    EXPECT_FALSE(Object(20).Has(kFlagBusy));
    EXPECT_FALSE(Object(40).IsHidden());
}

} // namespace
