// Phases of walkers clicked on their way: creatures walking to the hero,
// each counting whether hit or not, and eagles, which strike unless hit
// once they come near.
#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"
#include "tests/world/minigame/eagle_level.h"
#include "tests/world/minigame/phase_fixture.h"

namespace {

// The spawner 5 releases a creature after 100 ms, then every 400 ms; they
// walk over 7 to the hero's node 2.
const char* const kSpawner = R"(
  <object id="2" class="3" subclass="2" pos="0,-100" size="20,20"/>
  <object id="7" class="3" subclass="0" pos="0,100" size="10,10" links="2"/>
  <object id="5" class="3" subclass="1" pos="0,200" size="10,10" tex_speed="1,0" respawn="4,0" obj_link="50" links="7"/>
  <object id="50" class="0" flags="i" pos="500,500" size="16,16"/>)";

const char* const kTwoCreatures = R"(<Phase type="2" length="2" speed="20" sound="hit"/>)";

const char* const kTwoEagles = R"(<Phase type="4" length="2" speed="50"/>)";

class CreaturePhaseTest : public PhaseTest
{
protected:
    // The first walker of the list that is not hit yet, or null.
    LevelObject* FreshWalker(const ObjectList& list)
    {
        for (size_t i = 0; i < list.Size(); ++i)
            if (list[i].Is(ObjectClass::Worker) && list[i].subclass == 12 &&
                !list[i].Has(kFlagDone))
                return &list[i];
        return nullptr;
    }
    LevelObject* NearEagle()
    {
        LevelObject* eagle = FreshWalker(level.objects);
        return eagle && eagle->Has(kFlagAtWork) ? eagle : nullptr;
    }
};

TEST_F(CreaturePhaseTest, CreaturesHitOnTheirWayWinTheLevel)
{
    ScriptedRandom random{0};
    ASSERT_TRUE(Start(kSpawner, kTwoCreatures));
    for (int creature = 0; creature < 2; ++creature) {
        ASSERT_TRUE(RunUntil([&] { return FreshWalker(level.workers) != nullptr; }));
        LevelObject& walker = *FreshWalker(level.workers);
        Click(walker);
        EXPECT_TRUE(walker.Has(kFlagDone));
        EXPECT_EQ(walker.fadeDirection, -1);
        EXPECT_EQ(level.CurrentPhase()->count, 1 - creature);
    }
    EXPECT_FALSE(Won()); // the hit creatures are still fading
    ASSERT_TRUE(RunUntil([&] { return Won(); }));
    EXPECT_TRUE(level.workers.Empty());
    EXPECT_EQ(hud.heroHits, 0);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"hit", "hit"}));
}

TEST_F(CreaturePhaseTest, CreaturesLeftAloneStrikeTheHeroToDefeat)
{
    ScriptedRandom random{0};
    ASSERT_TRUE(Start(kSpawner, kTwoCreatures, 2));
    ASSERT_TRUE(RunUntil([&] { return hud.heroHits == 1; }));
    EXPECT_EQ(level.CurrentPhase()->count, 1);
    ASSERT_TRUE(RunUntil([&] { return Lost(); }));
    EXPECT_EQ(hud.heroHits, 2);
}

TEST_F(CreaturePhaseTest, EaglesHitWhenNearFlyHomeWithoutStriking)
{
    ScriptedRandom random{0, 0, 1};
    ASSERT_TRUE(Start(kEagleLevel, kTwoEagles));
    // The phase's start launches the first eagle at once.
    LevelObject* eagle = FreshWalker(level.objects);
    ASSERT_NE(eagle, nullptr);
    Click(*eagle); // still far away
    EXPECT_FALSE(eagle->Has(kFlagDone));
    for (int flight = 0; flight < 2; ++flight) {
        ASSERT_TRUE(RunUntil([&] { return NearEagle() != nullptr; }));
        LevelObject& near = *NearEagle();
        Click(near);
        EXPECT_TRUE(near.Has(kFlagDone));
        // Counted when the flight ends, not at the hit.
        EXPECT_EQ(level.CurrentPhase()->count, 2 - flight);
        ASSERT_TRUE(RunUntil([&] { return Won() || level.CurrentPhase()->count == 1 - flight; }));
    }
    ASSERT_TRUE(RunUntil([&] { return Won(); }));
    EXPECT_EQ(hud.heroHits, 0);
}

TEST_F(CreaturePhaseTest, EaglesLeftAloneStrikeTheHeroToDefeat)
{
    ScriptedRandom random{0, 0, 1};
    ASSERT_TRUE(Start(kEagleLevel, kTwoEagles, 2));
    ASSERT_TRUE(RunUntil([&] { return hud.heroHits == 1; }));
    EXPECT_FALSE(control.IsLost());
    ASSERT_TRUE(RunUntil([&] { return Lost(); }));
    EXPECT_EQ(hud.heroHits, 2);
}

} // namespace
