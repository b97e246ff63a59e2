// The mini-game objects stand in for the worker jobs: in a normal level the
// workers still walk and report their frames through them.
#include <gtest/gtest.h>

#include "tests/world/minigame/mini_game_fixture.h"

namespace {

using MiniGameObjectsTest = MiniGameTest;

TEST_F(MiniGameObjectsTest, WorkersAndFrameReportsGoToTheWorkerJobs)
{
    ASSERT_TRUE(Read(R"(<level mode="0">
  <object id="1" class="3" subclass="1" pos="0,0" size="10,10"/>
  <object id="9" class="6" subclass="0" pos="0,0" size="10,10"/></level>)"));
    LevelObject& worker = Object(9);
    behaviour.Update(worker, 20.0f);
    objects.OnAnimFrame(worker, 3, 4);
    EXPECT_EQ(walks.walked, std::vector<int>{9});
    EXPECT_EQ(walks.frames, (std::vector<std::array<int, 2>>{{9, 3}}));
}

TEST_F(MiniGameObjectsTest, WaypointsActOnlyInTheirOwnPhase)
{
    // A pop-up spot, a spawner and a launcher, each ready to act at once.
    const char* const spots = R"(
  <object id="2" class="3" subclass="2" pos="0,-100" size="10,10"/>
  <object id="3" class="3" subclass="0" pos="0,0" size="10,10" tex_speed="1,0" respawn="1,0" obj_link="30"/>
  <object id="5" class="3" subclass="1" pos="0,100" size="10,10" tex_speed="1,0" obj_link="50"/>
  <object id="30" class="0" flags="i" size="10,10"/>
  <object id="50" class="0" flags="i" size="10,10"/>)";
    Load(spots, Phase(6, 3, 10));
    Step(100.0f, 5);
    EXPECT_EQ(Object(3).respTime, 0);
    EXPECT_EQ(Object(5).respTime, 0);
    EXPECT_TRUE(level.workers.Empty());
    EXPECT_TRUE(Object(30).IsHidden());
    level.phases.clear(); // no phase at all
    Step(100.0f, 5);
    EXPECT_EQ(Object(3).respTime, 0);
    EXPECT_TRUE(level.workers.Empty());
}

} // namespace
