#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/file_system.h"
#include "engine/fonts/font_manager.h"
#include "engine/platform/render_device.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "tests/support/scoped_services.h"
#include "tests/support/scratch_folder.h"

// A content folder and the services text drawing uses: the renderer on the
// device the test chooses, the texture manager, the sprite registry and
// the font manager. Files are written before Mount.
class FontServices
{
public:
    // On the given render device, else on the GL device (a window must
    // exist then).
    explicit FontServices(std::unique_ptr<RenderDevice> device = nullptr)
    {
        if (device)
            CreateRenderer(std::move(device));
        else
            CreateRenderer();
        EXPECT_TRUE(g_renderer->Init(false, false));
        CreateTextureManager();
        owned.Hold(g_textureManager);
        CreateSpriteRegistry();
        owned.Hold(g_spriteRegistry);
        CreateFontManager();
        owned.Hold(g_fontManager);
    }

    ~FontServices()
    {
        owned.Release();
        g_renderer->ReleaseDevice();
        delete g_renderer;
    }

    FontServices(const FontServices&) = delete;
    FontServices& operator=(const FontServices&) = delete;

    void Write(const std::string& file, const std::string& text) const
    {
        std::filesystem::create_directories((scratch.Path() / file).parent_path());
        std::ofstream(scratch.Path() / file, std::ios::binary) << text;
    }

    void Write(const std::string& file, const std::vector<uint8_t>& bytes) const
    {
        Write(file, std::string(bytes.begin(), bytes.end()));
    }

    void Mount()
    {
        CreateFileSystem();
        owned.Hold(g_fileSystem);
        g_fileSystem->Mount(scratch.Path().string());
    }

    ScratchFolder scratch{"fonts"};
    // What draws text, the renderer aside.
    ScopedServices owned;
};
