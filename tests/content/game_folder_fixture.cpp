/*
 * Brings the content services up over a test window and takes them down again. The working
 * directory moves into the game folder first, because "content" and "music" are mounted by
 * relative name, and moves back last, after the services and the window.
 */
#include "tests/content/game_folder_fixture.h"

#include <vector>

#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/files/file_system.h"
#include "engine/fonts/font_manager.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"

void GameFolderTest::StartServices(const std::filesystem::path& folder)
{
    m_previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    ASSERT_NO_FATAL_FAILURE(GlWindowTest::SetUp());
    CreateFileSystem();
    m_services.Hold(g_fileSystem);
    g_fileSystem->Mount("content");
    g_fileSystem->Mount("music");
    CreateStringTable();
    m_services.Hold(g_stringTable);
    CreateValueTable();
    m_services.Hold(g_valueTable);
    CreateSpriteRegistry();
    m_services.Hold(g_spriteRegistry);
    g_spriteRegistry->LoadAtlases();
    CreateFontManager();
    m_services.Hold(g_fontManager);
}

void GameFolderTest::TearDown()
{
    m_services.Release();
    GlWindowTest::TearDown();
    // Empty when StartServices was never reached, as after a failed step in a derived SetUp; there
    // is then nothing to restore.
    if (!m_previous.empty())
        std::filesystem::current_path(m_previous);
}

uint32_t DeviceTexel(const Texture& texture, int x, int y)
{
    const std::vector<uint8_t> texels = ReadGlTexture(texture);
    // Rows are tightly packed at 4 bytes per texel: (2, 1) in a 16-wide texture starts at byte 72.
    const uint8_t* bgra = texels.data() + (static_cast<size_t>(y) * texture.m_textureWidth + x) * 4;
    return static_cast<uint32_t>(bgra[2]) << 16 | static_cast<uint32_t>(bgra[1]) << 8 | bgra[0];
}
