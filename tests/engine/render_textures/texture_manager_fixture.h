/*
 * Puts a GL window, a scratch folder and read-back helpers around each test. Pictures go into the
 * folder, Mount creates the file system over it, and loads can then find them by name. The Device
 * helpers read texels through ReadGlTexture, so they compare what the device holds and not a copy
 * kept in memory.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/file_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "tests/engine/render_textures/test_pictures.h"
#include "tests/support/gl_test_window.h"
#include "tests/support/scratch_folder.h"

// The texture manager over the GL device in a small window and a file
// system mounted on a fresh folder. Files are written before Mount.
class TextureManagerTest : public GlWindowTest
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(GlWindowTest::SetUp()); }

    void TearDown() override
    {
        // Comes before the delete, so the file system still exists while the window base shuts
        // down.
        GlWindowTest::TearDown();
        delete g_fileSystem;
    }

    void Write(const std::string& file, const std::vector<uint8_t>& bytes)
    {
        // Stops before an empty file is created. The assertion leaves only this helper, so the
        // calling test goes on.
        ASSERT_FALSE(bytes.empty()) << file;
        std::ofstream out(m_scratch.Path() / file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    void Remove(const std::string& file) { std::filesystem::remove(m_scratch.Path() / file); }

    void Mount()
    {
        CreateFileSystem();
        g_fileSystem->Mount(m_scratch.Path().string());
    }

    static Bgra DeviceTexel(const Texture& texture, int x, int y)
    {
        return TexelAt(ReadGlTexture(texture), texture.m_textureWidth, x, y);
    }

    // Compares the picture's own area only, so padding to the right or below goes unchecked.
    static void ExpectDevicePicture(const Texture& texture, const RgbaImage& picture)
    {
        ASSERT_NE(texture.m_deviceTexture, 0u);
        const std::vector<uint8_t> texels = ReadGlTexture(texture);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                ASSERT_EQ(TexelAt(texels, texture.m_textureWidth, x, y), BgraOf(picture, x, y))
                    << "at " << x << ", " << y;
    }

    ScratchFolder m_scratch{"textures"};
};
