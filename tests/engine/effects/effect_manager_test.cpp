/*
 * Writes a folder of effect files, good and bad, and checks which of them the effect manager
 * keeps. Files are written first, and Load then mounts the folder and starts the manager, which
 * reads them in Init. The test goes on to create, update and draw one effect, and ends by deleting
 * the manager to see its textures go.
 */
#include "engine/effects/effect_manager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/effects/particle_effect.h"
#include "engine/files/file_system.h"
#include "tests/engine/effects/effect_fixture.h"
#include "tests/engine/effects/test_frames.h"
#include "tests/support/scoped_services.h"
#include "tests/support/scratch_folder.h"
#include "tools/effectgen/pyro_writer.h"

namespace {

// The recording renderer, and a content folder on disk mounted once its
// files are written.
class EffectManagerTest : public RecordingEffectTest
{
protected:
    void SetUp() override
    {
        RecordingEffectTest::SetUp();
        // An output stream does not create missing folders, so they have to exist before the first
        // Write.
        std::filesystem::create_directories(m_scratch.Path() / "effects" / "more");
    }

    void TearDown() override
    {
        // The effect manager gives up its textures when it goes, so it must be released while the
        // base fixture's texture manager still exists.
        m_services.Release();
        RecordingEffectTest::TearDown();
    }

    void Write(const std::string& path, const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(m_scratch.Path() / path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    // Call this after the last Write. The file system comes first, since the manager's Init looks
    // for its effects in the mounted folder.
    void Load()
    {
        CreateFileSystem();
        m_services.Hold(g_fileSystem);
        g_fileSystem->Mount(m_scratch.Path().string());
        CreateEffectManager();
        m_services.Hold(g_effectManager);
        g_effectManager->Init();
    }

    ScopedServices m_services;
    ScratchFolder m_scratch{"effects"};
};

// An effect of one textured layer whose emitter has the given name.
std::vector<uint8_t> EffectFile(const std::string& emitterName, const std::vector<uint8_t>& frame)
{
    PyroFileData data = EffectOf({LayerSpec{}});
    data.emitters[0].name = emitterName;
    data.shapes.push_back(ShapeOf(9, {frame}));
    // In data meant for a file the layer points to its shape by id, here 9, and not by its
    // position in the list.
    data.emitters[0].layers[0].hasShape = 1;
    data.emitters[0].layers[0].shapeId = 9;
    return WritePyroFile(data);
}

} // namespace

TEST_F(EffectManagerTest, LoadsTheGoodFilesAndSkipsTheOthers)
{
    const std::vector<uint8_t> png = SolidPng(4, 4, 0xFF, 0xFF, 0xFF, 0xFF);
    std::vector<uint8_t> badMagic = EffectFile("x", png);
    // Spoils only the first byte, leaving the rest of the file well formed.
    badMagic[0] = 'Q';
    std::vector<uint8_t> truncated = EffectFile("x", png);
    truncated.resize(truncated.size() / 2);
    // Effects go by file name without the extension, so this one is "a_good" although its emitter
    // is called "first". The .bak file has the wrong extension, and the e_good in the subfolder
    // repeats a name, so neither adds an effect.
    Write("effects/a_good.pyro", EffectFile("first", png));
    Write("effects/b_magic.pyro", badMagic);
    Write("effects/c_short.pyro", truncated);
    Write("effects/d_picture.pyro", EffectFile("x", {9, 9, 9, 9}));
    Write("effects/e_good.pyro", EffectFile("second", png));
    Write("effects/f_backup.pyro.bak", EffectFile("x", png));
    Write("effects/more/e_good.pyro", EffectFile("x", png));
    Load();

    EXPECT_EQ(g_effectManager->GetEffectCount(), 2u);
    EXPECT_TRUE(g_effectManager->HasEffect("a_good"));
    EXPECT_TRUE(g_effectManager->HasEffect("e_good"));
    EXPECT_FALSE(g_effectManager->HasEffect("f_backup.pyro"));
    // One texture per kept file: the rejected and duplicate files keep none.
    EXPECT_EQ(g_textureManager->GetTextureCount(), 2u);
    EXPECT_EQ(g_effectManager->CreateEffect("missing"), nullptr);

    std::unique_ptr<ParticleEffect> effect = g_effectManager->CreateEffect("a_good");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetEmitters().size(), 1u);
    // The update gives the layer particles to show. The texture's number, 0000, tells that a_good
    // was the first file to create one.
    effect->Update(100.0f);
    effect->Draw();
    EXPECT_EQ(device->Count("SetTexture _pyroTex0000"), 1);

    // Deleted by hand, ahead of the teardown, so that the texture count can still be read.
    delete g_effectManager;
    EXPECT_EQ(g_effectManager, nullptr);
    EXPECT_EQ(g_textureManager->GetTextureCount(), 0u) << "textures go with the manager";
}
