// Spawners release creatures that walk to the hero's node and strike, or
// crawl on once hit until their fade ends.
#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"
#include "tests/world/minigame/mini_game_fixture.h"

namespace {

// The spawner 5 waits 100 ms at first, then 200 ms; it links on to 7,
// which links to the hero's node 2 (entry 1 of the special nodes).
const char* const kSpawner = R"(
  <object id="2" class="3" subclass="2" pos="0,-100" size="20,20"/>
  <object id="7" class="3" subclass="0" pos="0,100" size="10,10" links="2"/>
  <object id="5" class="3" subclass="1" pos="0,200" size="10,10" tex_speed="1,0" respawn="2,0" obj_link="50" links="7"/>
  <object id="50" class="0" flags="i" pos="500,500" size="16,16"/>)";

class CreatureTest : public MiniGameTest
{
protected:
    LevelObject& Creature(size_t index)
    {
        EXPECT_LT(index, level.workers.Size());
        return level.workers[index];
    }
};

TEST_F(CreatureTest, SpawnerReleasesAtMostTheStartCountAlongTheRouteToTheHero)
{
    Load(kSpawner, Phase(2, 2, 20));
    Step(20.0f); // the first wait: 100 ms
    EXPECT_EQ(Object(5).respTime, 100);
    Step(20.0f, 4);
    EXPECT_TRUE(level.workers.Empty());
    Step(20.0f);
    ASSERT_EQ(level.workers.Size(), 1u);
    LevelObject& first = Creature(0);
    EXPECT_EQ(first.objectClass, ObjectClass::Worker);
    EXPECT_EQ(first.subclass, 12);
    EXPECT_FALSE(first.IsHidden());
    EXPECT_EQ(first.fadeDirection, 2);
    EXPECT_TRUE(Object(50).IsHidden()); // the template stays hidden
    ASSERT_NE(first.job, nullptr);
    // Released at the spawner, it was updated in the same frame: the
    // spawner's node is passed and it heads for 7.
    EXPECT_EQ(PathIds(first.job->path), (std::vector<int>{2, 7}));
    EXPECT_EQ(PathIds(first.job->returnPath), (std::vector<int>{5, 7, 2}));
    EXPECT_EQ(first.job->destination.y, 100.0f);
    EXPECT_EQ(level.phases.front().startCount, 1);
    ASSERT_FALSE(Effects().empty());
    EXPECT_EQ(Effects().back(), "phase_fx");
    EXPECT_EQ(level.effects.At(level.effects.Size() - 1).point.y, 200.0f); // at the spawner

    Step(20.0f, 200);
    EXPECT_EQ(level.phases.front().startCount, 0);
    EXPECT_EQ(hud.heroHits, 2); // both reached the hero, and no third came
    EXPECT_TRUE(level.workers.Empty());
}

TEST_F(CreatureTest, CreatureWalksBySpeedAndAQuarterOnceHit)
{
    Load(kSpawner, Phase(2, 1, 20));
    Step(20.0f, 6);
    LevelObject& creature = Creature(0);
    const Vec2 before = creature.box.centre;
    Step(20.0f);
    EXPECT_FLOAT_EQ(Distance(before, creature.box.centre), 4.0f); // 20 x 20 ms x 0.01
    EXPECT_FLOAT_EQ(creature.box.centre.x, 0.0f);
    creature.flags |= kFlagDone;
    creature.fadeDirection = -1;
    creature.fadeValue = LevelObject::kFullFade;
    const Vec2 hit = creature.box.centre;
    Step(20.0f);
    EXPECT_FLOAT_EQ(Distance(hit, creature.box.centre), 1.0f);
}

TEST_F(CreatureTest, CreatureStrikesFromTheRimOfTheHerosNodeAndDiesWhenItsFadeEnds)
{
    MiniGamePhase phase = Phase(2, 3, 20);
    phase.startCount = 1; // one creature only
    Load(kSpawner, phase);
    Step(20.0f, 6);
    LevelObject& creature = Creature(0);
    const int id = creature.id;
    // 100 units to 7, then 200 to the hero at 4 units a frame.
    int frames = 0;
    while (hud.heroHits == 0 && frames < 200) {
        Step(20.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 73); // 24 steps, the snap onto 7, 47 steps, the strike
    EXPECT_EQ(hud.heroHits, 1);
    const float rim = 0.4f * std::hypot(20.0f, 20.0f);
    EXPECT_NEAR(creature.box.centre.y, -100.0f + rim, 1e-3f); // on its own side
    EXPECT_EQ(creature.job->destination.y, creature.box.centre.y);
    EXPECT_TRUE(creature.Has(kFlagDone));
    EXPECT_EQ(creature.fadeDirection, -2);
    EXPECT_EQ(level.phases.front().count, 2);
    // It strikes once, and is removed when its fade has ended.
    Step(20.0f, 31);
    EXPECT_EQ(hud.heroHits, 1);
    EXPECT_EQ(level.phases.front().count, 2);
    ASSERT_EQ(level.workers.Size(), 1u);
    Step(20.0f, 2);
    EXPECT_TRUE(level.workers.Empty());
    EXPECT_NE(std::find(hooks.log.begin(), hooks.log.end(), "forget " + std::to_string(id)),
              hooks.log.end());
}

TEST_F(CreatureTest, HitCreatureReachingTheHeroDoesNotStrike)
{
    Load(kSpawner, Phase(2, 1, 100));
    Step(20.0f, 6);
    LevelObject& creature = Creature(0);
    creature.flags |= kFlagDone;
    creature.fadeTime = 100000; // a long dying crawl
    creature.fadeDirection = -1;
    creature.fadeValue = LevelObject::kFullFade;
    Step(20.0f, 100); // 5 units a frame: far enough to arrive
    ASSERT_EQ(level.workers.Size(), 1u);
    EXPECT_NEAR(creature.box.centre.y, -100.0f + 0.4f * std::hypot(20.0f, 20.0f), 1e-3f);
    EXPECT_EQ(hud.heroHits, 0);
    EXPECT_EQ(level.phases.front().count, 1);
}

TEST_F(CreatureTest, WithoutARouteTheCreatureGoesStraightFromTheSpawnerToTheHero)
{
    Load(R"(
  <object id="2" class="3" subclass="2" pos="0,-100" size="20,20"/>
  <object id="5" class="3" subclass="1" pos="0,200" size="10,10" tex_speed="1,0" obj_link="50"/>
  <object id="50" class="0" flags="i" size="16,16"/>)",
         Phase(2, 1, 20));
    Step(20.0f, 6);
    ASSERT_EQ(level.workers.Size(), 1u);
    EXPECT_EQ(PathIds(Creature(0).job->returnPath), (std::vector<int>{5, 2}));
    EXPECT_EQ(PathIds(Creature(0).job->path), (std::vector<int>{2}));
}

TEST_F(CreatureTest, SpawnerWithoutTheHerosNodeReleasesNothing)
{
    Load(R"(
  <object id="5" class="3" subclass="1" pos="0,200" size="10,10" tex_speed="1,0" obj_link="50"/>
  <object id="50" class="0" flags="i" size="16,16"/>)",
         Phase(2, 1, 20));
    Step(20.0f, 20);
    EXPECT_TRUE(level.workers.Empty());
    EXPECT_EQ(level.phases.front().startCount, 1);
}

} // namespace
