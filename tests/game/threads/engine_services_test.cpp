/*
 * Checks the lifetime of the engine's global services over one start and stop of the application,
 * looking only at whether the global pointers are set.
 */
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/audio/audio.h"
#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/effects/effect_manager.h"
#include "engine/files/file_system.h"
#include "engine/files/player_profiles.h"
#include "engine/fonts/font_manager.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_registry.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "game/application_maker.h"
#include "world/tables/game_settings.h"

// The real services (the music thread among them) are made by Init and gone after Shutdown; a
// service made before Init is kept.
TEST(EngineServicesTest, InitMakesTheServicesAndShutdownDeletesThem)
{
    // Has to come before Init, as the case under test is a table that already exists when the
    // other services are made.
    CreateStringTable();
    StringTable* early = g_stringTable;
    CreateApplication();
    ASSERT_NE(g_application, nullptr);
    // A mere expectation, so that Shutdown and DestroyApplication still run after a failed Init.
    EXPECT_TRUE(g_application->Init());
    EXPECT_NE(g_playerProfiles, nullptr);
    EXPECT_NE(g_fileSystem, nullptr);
    EXPECT_NE(g_gameSettings, nullptr);
    // The same address as before shows that Init did not replace the table.
    EXPECT_EQ(g_stringTable, early);
    EXPECT_NE(g_valueTable, nullptr);
    EXPECT_NE(g_renderer, nullptr);
    EXPECT_NE(g_textureManager, nullptr);
    EXPECT_NE(g_shaderRegistry, nullptr);
    EXPECT_NE(g_effectManager, nullptr);
    EXPECT_NE(g_spriteRegistry, nullptr);
    EXPECT_NE(g_fontManager, nullptr);
    EXPECT_NE(g_audio, nullptr);

    // Shutdown is called through g_application, so it must precede DestroyApplication, which
    // leaves that pointer null.
    g_application->Shutdown();
    DestroyApplication();
    EXPECT_EQ(g_application, nullptr);
    EXPECT_EQ(g_playerProfiles, nullptr);
    EXPECT_EQ(g_fileSystem, nullptr);
    EXPECT_EQ(g_gameSettings, nullptr);
    // The table made by the test goes too: the application's teardown takes over a service it did
    // not create, so the test must not delete it.
    EXPECT_EQ(g_stringTable, nullptr);
    EXPECT_EQ(g_valueTable, nullptr);
    EXPECT_EQ(g_renderer, nullptr);
    EXPECT_EQ(g_textureManager, nullptr);
    EXPECT_EQ(g_shaderRegistry, nullptr);
    EXPECT_EQ(g_effectManager, nullptr);
    EXPECT_EQ(g_spriteRegistry, nullptr);
    EXPECT_EQ(g_fontManager, nullptr);
    EXPECT_EQ(g_audio, nullptr);
}
