// Respawn of gathered resources: its random wait, postponement, the
// factor, and what the level's preparation starts.
#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"
#include "tests/world/behaviour/behaviour_fixture.h"
#include "world/tables/object_desc.h"

namespace {

class ObjectRespawnTest : public BehaviourTest
{
protected:
    // A gathered resource waiting for its respawn to start.
    LevelObject& Gathered(std::array<int, 2> respawn)
    {
        LevelObject& berry =
            Add(7, ObjectClass::Respawning, kFlagDone | kFlagAssigned | kFlagHidden);
        berry.respawn = respawn;
        berry.respTime = 0;
        return berry;
    }
};

TEST_F(ObjectRespawnTest, InstantRespawnShowsAtOnceWithoutFading)
{
    LevelObject& berry = Gathered({1, 1});
    LevelObject hint;
    hint.linkedObject = &berry;
    hooks.hovered = &hint;
    Step(16.0f);
    EXPECT_EQ(berry.respTime, -1);
    EXPECT_FALSE(berry.Has(kFlagHidden | kFlagDone | kFlagAssigned | kFlagDepleted));
    EXPECT_EQ(berry.box.Alpha(), 255);
    EXPECT_EQ(berry.fadeDirection, 0);
    EXPECT_EQ(hooks.hovered, nullptr); // its hint went with the gathered state
}

TEST_F(ObjectRespawnTest, WaitIsDrawnWithinItsRangeAndEndsWithAFadeIn)
{
    level.gameTime = 5000;
    struct Case
    {
        int draw;
        int wait;
    };
    // The draw is taken modulo the 2000 ms spread.
    for (const Case& c : {Case{0, 2000}, Case{1999, 3999}, Case{2500, 2500}}) {
        ScriptedRandom random{c.draw};
        LevelObject& berry = Gathered({2, 4});
        Step(100.0f);
        EXPECT_EQ(random.Draws(), 1);
        EXPECT_EQ(berry.startTime, 5000) << c.draw;
        EXPECT_EQ(berry.respTime, 5000 + c.wait) << c.draw;
        EXPECT_TRUE(berry.Has(kFlagDepleted));
        EXPECT_FALSE(berry.IsHidden()); // shown as the depleted ghost
        EXPECT_EQ(berry.box.Alpha(), LevelBehaviour::kDepletedAlpha);
        level.Reset();
        level.gameTime = 5000;
    }

    ScriptedRandom random{500};
    LevelObject& berry = Gathered({2, 4});
    Step(100.0f);     // started at 5000: respawn at 7500
    Step(100.0f, 24); // updates up to game time 7400
    EXPECT_EQ(berry.respTime, 7500);
    EXPECT_TRUE(berry.Has(kFlagDepleted));
    const size_t effects = level.effects.Size();
    Step(100.0f); // game time 7500: back
    EXPECT_EQ(berry.respTime, -1);
    EXPECT_FALSE(berry.Has(kFlagDone | kFlagAssigned | kFlagDepleted));
    EXPECT_EQ(berry.fadeDirection, 1);
    EXPECT_EQ(berry.box.Alpha(), 0); // a fade in from nothing
    ASSERT_EQ(level.effects.Size(), effects + 1);
    EXPECT_EQ(level.effects.At(effects).GetName(), "respawn");
    Step(100.0f);
    EXPECT_EQ(berry.box.Alpha(), 20);
}

TEST_F(ObjectRespawnTest, WaitIsPostponedWhileTheLevelIsNotRunningAndShortenedByTheFactor)
{
    ScriptedRandom random{0};
    LevelObject& berry = Gathered({3, 3});
    hooks.stateTime = 200.0f; // the start or end of the level
    Step(100.0f, 50);
    EXPECT_EQ(berry.respTime, 0); // not even started
    hooks.stateTime = -1.0f;
    Step(100.0f);
    EXPECT_EQ(berry.respTime, 5000 + 3000);
    EXPECT_EQ(random.Draws(), 0); // no range, no draw
    hooks.stateTime = 200.0f;
    Step(100.0f, 100); // postponed: the game time runs on, the resource waits
    EXPECT_TRUE(berry.Has(kFlagDepleted));
    EXPECT_EQ(berry.respTime, 8000);

    hooks.stateTime = -1.0f;
    hooks.respawnFactor = 3.0f; // each frame also takes 2 x 100 ms off the wait
    level.gameTime = 6000;
    Step(100.0f, 6);
    EXPECT_EQ(berry.respTime, 6800);
    EXPECT_TRUE(berry.Has(kFlagDepleted));
    Step(100.0f);
    EXPECT_EQ(berry.respTime, -1);
}

TEST_F(ObjectRespawnTest, SwayingResourcesNeverRespawn)
{
    LevelObject& reed = Gathered({2, 4});
    reed.flags |= kFlagSway;
    Step(100.0f, 100);
    EXPECT_EQ(reed.respTime, -1);
    EXPECT_TRUE(reed.Has(kFlagDone));
    EXPECT_TRUE(reed.IsHidden());
}

TEST_F(ObjectRespawnTest, PrepareStartsHiddenResourcesDepletedAndSetsFadeTimes)
{
    ScriptedRandom random{0};
    ASSERT_TRUE(Read(R"(<level mode="2">
        <object id="1" class="1" flags="i" respawn="2,2"/>
        <object id="2" class="1" flags="ih" respawn="2,2"/>
        <object id="3" class="0" flags="t" sprite="2,2,50,0,0,1" respawn="0,3"/>
        <object id="4" class="0" flags="t" sprite="2,2,50,0,0,1" respawn="0,3"/>
        <object id="5" class="1" flags="tj" sprite="2,2,50,0,0,2"/>
        </level>)"));
    level.gameTime = 1000;
    ObjectDesc own;
    own.fade = 300;
    ObjectDesc linked;
    linked.fade = 700;
    level.FindObject(1)->description = &own;
    level.FindObject(2)->linkedObject = level.FindObject(5);
    level.FindObject(5)->description = &linked;
    level.FindObject(4)->backPointer = level.FindObject(1);
    ASSERT_TRUE(level.Prepare());

    const LevelObject& depleted = *level.FindObject(1);
    EXPECT_TRUE(depleted.Has(kFlagDone | kFlagDepleted));
    EXPECT_FALSE(depleted.IsHidden());
    EXPECT_EQ(depleted.respTime, 3000);
    EXPECT_FALSE(level.FindObject(2)->Has(kFlagDepleted)); // sways: stays hidden

    // Plain objects that can respawn wait on their last frame, or their start
    // frame when something links to them; a one-shot resource at its start.
    EXPECT_EQ(level.FindObject(3)->animation->currentFrame, 3);
    EXPECT_EQ(level.FindObject(3)->animation->step, 0);
    EXPECT_TRUE(level.FindObject(3)->Has(kFlagDepleted));
    EXPECT_EQ(level.FindObject(4)->animation->currentFrame, 1);
    EXPECT_EQ(level.FindObject(5)->animation->currentFrame, 2);
    EXPECT_EQ(level.FindObject(5)->animation->step, 0);

    EXPECT_EQ(level.FindObject(1)->fadeTime, 300);
    EXPECT_EQ(level.FindObject(2)->fadeTime, 700); // its linked object's
    EXPECT_EQ(level.FindObject(4)->fadeTime, 300); // its back pointer's
    EXPECT_EQ(level.FindObject(3)->fadeTime, LevelObject::kFullFade);
}

TEST_F(ObjectRespawnTest, OneShotResourceHandsOverToItsLinkedObject)
{
    LevelObject& gate = Add(1, ObjectClass::Respawning, kFlagKeepVisibility);
    Animate(gate, {2, 1, 50, 0, 0, 0});
    LevelObject& path = Add(2, ObjectClass::Plain, kFlagReachable | kFlagPulsing | kFlagHidden);
    Animate(path, {2, 1, 50, 0, 0, 0});
    path.animation->step = 0;
    path.animTime = {-1, 0, 0};
    gate.linkedObject = &path;
    Step(16.0f);
    EXPECT_EQ(gate.animation->step, 1); // still running
    gate.animation->currentFrame = 1;
    Step(16.0f);
    EXPECT_EQ(gate.animation->step, 0);
    EXPECT_TRUE(gate.Has(kFlagAtWork));
    EXPECT_FALSE(path.Has(kFlagReachable | kFlagPulsing));
    EXPECT_TRUE(path.Has(kFlagAssigned) && path.Has(kFlagDone));
    EXPECT_FALSE(path.IsHidden()); // toggled
    EXPECT_EQ(path.animation->step, 1);
    EXPECT_EQ(path.animTime[0], 0);
}

} // namespace
