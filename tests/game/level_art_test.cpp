// The first level's workers are drawn from their sheets: walking out in
// the column of their heading, picking at the bush, and carrying the food
// home, each sheet loaded and each frame inside the sheet's grid.
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/input_event.h"
#include "engine/render/sprite.h"
#include "screens/level/mode_game.h"
#include "tests/game/real_app_fixture.h"
#include "world/jobs/worker_motion.h"
#include "world/level/current_level.h"
#include "world/level/level.h"

namespace {

using LevelArtTest = RealAppTest;

// The worker shows the sheet of that name, loaded, and the frames of the
// heading it walks: column `direction` of an 8 x 8 grid.
// The heading from the worker to the point it walks to.
int Heading(const LevelObject& worker)
{
    const Vec2 to = worker.job->destination;
    return HeadingSector({to.x - worker.box.centre.x, to.y - worker.box.centre.y});
}

void ExpectSheet(const LevelObject& worker, const std::string& sheet)
{
    ASSERT_EQ(worker.textureName, sheet);
    ASSERT_NE(worker.box.sprite, nullptr);
    EXPECT_NE(worker.box.sprite->m_texture, nullptr);
    ASSERT_NE(worker.animation, nullptr);
    EXPECT_EQ(worker.animation->columns, 8);
    EXPECT_EQ(worker.animation->rows, 8);
    const int direction = worker.job->direction;
    ASSERT_GE(direction, 0);
    EXPECT_EQ(worker.animation->firstFrame, direction * 8);
    EXPECT_EQ(worker.animation->endFrame, direction * 8 + 8);
    EXPECT_GE(worker.animation->currentFrame, direction * 8);
    EXPECT_LT(worker.animation->currentFrame, direction * 8 + 8);
}

TEST_F(LevelArtTest, AWorkerWalksPicksAndCarriesInItsSheets)
{
    ASSERT_NO_FATAL_FAILURE(EnterFirstLevel());
    ASSERT_NO_FATAL_FAILURE(ClickFoodBush());
    LevelObject& worker = g_level.workers[0];
    ASSERT_TRUE(RunUntil([&] { return !worker.IsHidden() && worker.job->direction >= 0; }));
    // Mid-way, well past the home node (at a node the facing follows one
    // frame after the destination).
    const Vec2 home = worker.box.centre;
    ASSERT_TRUE(RunUntil([&] { return worker.box.centre.x < home.x - 60.0f; }));
    Frame(50);

    // Out to the bush, which lies to the lower left of the hut.
    ExpectSheet(worker, "worker_walk");
    EXPECT_EQ(worker.job->direction, Heading(worker));

    ASSERT_TRUE(RunUntil([&] { return worker.textureName == "worker_pick"; }));
    Frame(50);
    ExpectSheet(worker, "worker_pick");

    ASSERT_TRUE(RunUntil([&] { return worker.textureName == "worker_carry"; }));
    const Vec2 bushSide = worker.box.centre;
    ASSERT_TRUE(RunUntil([&] { return worker.box.centre.x > bushSide.x + 60.0f; }));
    Frame(50);
    ExpectSheet(worker, "worker_carry");
    EXPECT_EQ(worker.job->direction, Heading(worker));
}

} // namespace
