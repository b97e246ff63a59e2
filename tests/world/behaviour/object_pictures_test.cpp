// Objects drawn with real sprites: the respawn clock's frames, and
// pictures that are missing.
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/sprite_registry.h"
#include "tests/engine/render_textures/texture_manager_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_render_device.h"
#include "tools/imagelib/png_writer.h"
#include "world/behaviour/level_behaviour.h"
#include "world/level/level.h"
#include "world/tables/helpers_desc.h"

namespace {

class ObjectPicturesTest : public TextureManagerTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TextureManagerTest::SetUp());
        CreateSpriteRegistry();
    }

    void TearDown() override
    {
        if (m_recording) {
            m_recording.reset();
            g_renderer = m_gl;
        }
        level.Reset();
        FreeHelperObjects();
        delete g_spriteRegistry;
        TextureManagerTest::TearDown();
    }

    void WriteText(const std::string& file, const std::string& text)
    {
        std::ofstream(m_scratch.Path() / file, std::ios::binary) << text;
    }

    // Quads are read from a recording renderer from now on; the textures
    // stay on the GL one, which comes back at the end.
    void Record()
    {
        m_gl = g_renderer;
        m_recording = std::make_unique<Renderer>(RecordingRenderDevice::Make(m_device));
        ASSERT_TRUE(m_recording->Init(false, false));
    }

    // The vertices of the quads the object's draw gives.
    std::vector<QuadVertex> DrawnVertices(LevelBehaviour& behaviour, LevelObject& object)
    {
        m_device->draws.clear();
        behaviour.Draw(object, false, 0.0f);
        m_recording->Flush();
        std::vector<QuadVertex> vertices;
        for (const auto& draw : m_device->draws)
            vertices.insert(vertices.end(), draw.vertices.begin(), draw.vertices.end());
        return vertices;
    }

    Level level;

private:
    Renderer* m_gl = nullptr;
    RecordingRenderDevice* m_device = nullptr;
    std::unique_ptr<Renderer> m_recording;
};

TEST_F(ObjectPicturesTest, RespawnClockShowsTheShareOfTheWaitGone)
{
    Write("clock.png", EncodePng(Solid(96, 96, 10, 20, 30)));
    WriteText("helpers_desc.xml",
              R"(<Helpers><Helper id="respawn" tex="clock" x="3" y="3"/></Helpers>)");
    Mount();
    LoadHelpers();
    LevelBehaviour behaviour(level);
    LevelObject& berry = level.objects.Create("", 1, {100.0f, 50.0f});
    berry.objectClass = ObjectClass::Respawning;
    berry.box.Set({100.0f, 50.0f}, {8.0f, 8.0f}, 0.0f);
    berry.respawn = {2, 4};
    berry.flags = kFlagDepleted;
    berry.startTime = 1000;
    berry.respTime = 3000;

    struct Case
    {
        int gameTime;
        int respTime;
        uint32_t flags;
        int frame; // column-major in 3 x 3
    };
    const Case cases[] = {
        {1000, 3000, kFlagDepleted, 0},
        {2000, 3000, kFlagDepleted, 4},
        {2999, 3000, kFlagDepleted, 8},
        {5000, 3000, kFlagDepleted, 8}, // past its end under the respawn bonus: the last frame
        {1000, 1000, kFlagDepleted, 8}, // no span to divide by
        {2000, 3000, 0, 0},             // not depleted
    };
    ASSERT_NO_FATAL_FAILURE(Record());
    for (const Case& c : cases) {
        level.gameTime = c.gameTime;
        berry.respTime = c.respTime;
        berry.flags = c.flags;
        const std::vector<QuadVertex> vertices = DrawnVertices(behaviour, berry);
        ASSERT_GE(vertices.size(), 4u) << c.gameTime;
        const float third = 1.0f / 3.0f;
        EXPECT_NEAR(vertices[0].u, static_cast<float>(c.frame / 3) * third, 1e-4f) << c.gameTime;
        EXPECT_NEAR(vertices[0].v, static_cast<float>(c.frame % 3) * third, 1e-4f) << c.gameTime;
        EXPECT_FLOAT_EQ(vertices[0].y, 50.0f - 12.0f + 32.0f); // below the resource's centre
        EXPECT_FLOAT_EQ(vertices[0].x, 100.0f - 32.0f);
    }
    berry.flags |= kFlagSway; // swaying resources never respawn: no clock
    EXPECT_EQ(DrawnVertices(behaviour, berry).size(), 4u);
}

// Each loaded level makes its clock from the sprites and helper table of
// its own load, even when the sprite registry was replaced in between (a
// second game run in the same process).
TEST_F(ObjectPicturesTest, EachLoadedLevelMakesItsOwnRespawnClock)
{
    Write("clock.png", EncodePng(Solid(96, 96, 10, 20, 30)));
    LevelBehaviour behaviour(level);
    ASSERT_NO_FATAL_FAILURE(Record());
    struct Load
    {
        const char* width; // of the clock in this load's helper table
        float left;        // of the clock drawn
    };
    for (const Load& load : {Load{"64", 100.0f - 32.0f}, Load{"32", 100.0f - 16.0f}}) {
        delete g_spriteRegistry;
        delete g_fileSystem;
        WriteText("helpers_desc.xml",
                  std::string(R"(<Helpers><Helper id="respawn" tex="clock" w=")") + load.width +
                      R"("/></Helpers>)");
        Mount();
        CreateSpriteRegistry();
        LoadHelpers();
        const std::string text = R"(<level><object id="1" class="1" flags="r" pos="100,50" )"
                                 R"(size="8,8" respawn="2,4" start_time="1000" resp_time="3000"/>)"
                                 R"(</level>)";
        ASSERT_TRUE(level.ReadXml(text.data(), text.size()));
        ASSERT_EQ(level.objects.Size(), 1u);
        const std::vector<QuadVertex> vertices = DrawnVertices(behaviour, level.objects[0]);
        ASSERT_EQ(vertices.size(), 4u) << load.width; // the clock over the depleted berry
        EXPECT_FLOAT_EQ(vertices[0].x, load.left) << load.width;
    }
}

TEST_F(ObjectPicturesTest, MissingSpritesAndAnimationsAreLoggedOnceAndDrawnPlain)
{
    Mount();
    LevelBehaviour behaviour(level);
    LogCapture log;
    for (int id = 1; id <= 2; ++id) {
        LevelObject& tree = level.objects.Create("no_such_tree", id, {});
        tree.flags = kFlagAnimated; // and no animation
        behaviour.Prepare(tree);
    }
    EXPECT_EQ(log.Matching("no_such_tree").size(), 2u) << log.Text(); // one per kind of fault
    EXPECT_EQ(log.Matching("no such sprite").size(), 1u) << log.Text();
    g_renderer->BeginScene();
    behaviour.Draw(level.objects[0], false, 16.0f);
    g_renderer->EndScene();
}

} // namespace
