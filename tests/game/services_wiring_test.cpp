#include <string>

#include <gtest/gtest.h>

#include "engine/data/string_table.h"
#include "engine/files/player_profiles.h"
#include "engine/files/settings.h"
#include "engine/fonts/font_manager.h"
#include "engine/render/renderer.h"
#include "tests/game/real_app_fixture.h"

namespace {

// What the game's wiring hands the engine below it: the settings' full
// screen to the renderer, the fonts' icon macros to the string table.
class ServicesWiringTest : public RealAppTest
{};

TEST_F(ServicesWiringTest, TheRendererStartsAsTheSettingsSay)
{
    ASSERT_NE(g_playerProfiles, nullptr);
    const bool fullScreen = (g_playerProfiles->GetSettings().flags & kSettingsFullScreen) != 0;
    EXPECT_TRUE(fullScreen) << "a fresh save folder has the default settings";
    EXPECT_EQ(g_renderer->IsFullScreen(), fullScreen);
}

TEST_F(ServicesWiringTest, StringTableTextsCarryTheIconCodesOfTheSymbols)
{
    const int food = g_fontManager->GetIconCode("FOOD");
    ASSERT_GT(food, 0);
    const std::u16string text = g_stringTable->GetByAsciiKey("story_ep1_intro");
    EXPECT_EQ(text.find(u"%FOOD%"), std::u16string::npos) << "the macro is replaced";
    EXPECT_NE(text.find(static_cast<char16_t>(food)), std::u16string::npos);
}

} // namespace
