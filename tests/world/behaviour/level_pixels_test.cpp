// The level's layers on the GL device: workers walk over the ground laid
// before the home waypoint and under the objects after it.
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "tests/support/gl_test_window.h"
#include "world/behaviour/level_behaviour.h"
#include "world/level/level.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr uint32_t kGround = 0xFFFF0000u;
constexpr uint32_t kWorker = 0xFF00FF00u;
constexpr uint32_t kFront = 0xFF0000FFu;
constexpr uint32_t kClear = 0xFF000000u;

class LevelPixelsTest : public GlWindowTest
{
protected:
    LevelPixelsTest() : GlWindowTest(kWidth, kHeight) {}

    void TearDown() override
    {
        level.Reset();
        GlWindowTest::TearDown();
    }

    std::vector<uint32_t> DrawFrame()
    {
        g_renderer->BeginScene();
        g_renderer->Clear(kClear);
        level.Draw(16.0f);
        g_renderer->EndScene();
        return ReadGlFrame();
    }

    // The pixel at the virtual screen's point (x, y), y up.
    static uint32_t At(const std::vector<uint32_t>& frame, int x, int y)
    {
        return frame[static_cast<size_t>(kHeight / 2 - y) * kWidth +
                     static_cast<size_t>(kWidth / 2 + x)];
    }

    Level level;
    LevelBehaviour behaviour{level};
};

TEST_F(LevelPixelsTest, WorkersLieBetweenTheHomeLayerAndTheForeground)
{
    const std::string text = R"(<level>
        <object id="1" pos="0,0" size="300,200"/>
        <object id="2" class="3" subclass="1" pos="-200,0"/>
        <object id="3" pos="100,0" size="100,100"/>
        </level>)";
    ASSERT_TRUE(level.ReadXml(text.data(), text.size()));
    level.SetBehaviour(&behaviour);
    level.FindObject(1)->box.colour = kGround;
    level.FindObject(3)->box.colour = kFront;
    LevelObject& worker = level.workers.Create("", 40, {});
    worker.objectClass = ObjectClass::Worker;
    worker.box.Set({0.0f, 0.0f}, {150.0f, 50.0f}, 0.0f);
    worker.box.colour = kWorker;

    const std::vector<uint32_t> frame = DrawFrame();
    EXPECT_EQ(At(frame, -250, 0), kGround);
    EXPECT_EQ(At(frame, -100, 0), kWorker); // over the ground
    EXPECT_EQ(At(frame, 50, 0), kFront);    // under the foreground
    EXPECT_EQ(At(frame, 50, 80), kFront);
    EXPECT_EQ(At(frame, -100, 100), kGround);
    EXPECT_EQ(At(frame, 250, 0), kGround);
    EXPECT_EQ(At(frame, 0, 300), kClear);

    worker.flags |= kFlagHidden; // hidden workers are not drawn
    EXPECT_EQ(At(DrawFrame(), -100, 0), kGround);
}

} // namespace
