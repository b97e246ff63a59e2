/*
 * Follows the application from creating its services through loading content to shutdown, mostly
 * by comparing the whole log with an expected sequence. The fakes can be told to fail, which shows
 * where a step stops and what it leaves undone. Because complete logs are compared, an added,
 * missing or moved service call fails these tests.
 */
#include "tests/engine/app/app_fixture.h"

using LifecycleTest = AppFixture;
using Log = std::vector<std::string>;

TEST_F(LifecycleTest, InitCreatesTheServicesInOrder)
{
    EXPECT_TRUE(app.Init());
    EXPECT_EQ(Take(), (Log{"create profiles", "create files", "mount", "create game settings",
                           "create strings", "create values", "create renderer", "create textures",
                           "create shaders", "create effects", "create sprites", "create fonts",
                           "create audio"}));
}

TEST_F(LifecycleTest, StartLoadsTheAtlasesUnlessTheRendererFails)
{
    EXPECT_TRUE(app.Start());
    EXPECT_EQ(Take(), (Log{"atlases", "effects"}));
    // With no renderer, Start returns before it loads atlases or effects.
    services.rendererStarts = false;
    EXPECT_FALSE(app.Start());
    EXPECT_EQ(Take(), Log{});
}

TEST_F(LifecycleTest, LoadContentLoadsTheSharedTablesAndTitle)
{
    services.texts["title"] = u"Game";
    EXPECT_TRUE(app.LoadContent());
    EXPECT_EQ(Take(), (Log{"strings strings", "values fonts", "strings achivements", "game tables",
                           "fonts"}));
    EXPECT_EQ(services.windowTitle, u"Game");
    services.fontsLoad = false;
    EXPECT_FALSE(app.LoadContent());

    // A failing game table stops the loading before the title and fonts.
    services.gameTablesLoad = false;
    // A marker value shows that the title was not written at all.
    services.windowTitle = u"unset";
    Take();
    EXPECT_FALSE(app.LoadContent());
    EXPECT_EQ(Take(),
              (Log{"strings strings", "values fonts", "strings achivements", "game tables"}));
    EXPECT_EQ(services.windowTitle, u"unset");
}

TEST_F(LifecycleTest, CursorIsDrawnAtTheMouseOnlyWhenEnabled)
{
    services.hasSprites = true;
    services.values["if_core_cursor_w"] = 32.0f;
    app.LoadContent();
    app.SetMode(&first, false);
    services.cursor = {100.0f, 50.0f};
    Step();
    EXPECT_TRUE(services.spriteFromTopLeft);
    // The cursor position counts from the middle of the 1024 by 768 screen with y upwards: 512 +
    // 100 = 612 and 384 - 50 = 334. The left edge lies one unit before 612, and the right edge is
    // 612 plus the width of 32.
    EXPECT_FLOAT_EQ(services.spriteRect.x1, 611.0f);
    EXPECT_FLOAT_EQ(services.spriteRect.y1, 335.0f);
    EXPECT_FLOAT_EQ(services.spriteRect.x2, 644.0f);
    EXPECT_FLOAT_EQ(services.spriteRect.y2, 346.0f);

    app.SetCursorVisible(false);
    Take();
    Step();
    EXPECT_FALSE(Has(Take(), "cursor"));
    app.SetCursorVisible(true);
    // Visibility is on again here, so the missing cursor is due to the setting alone; both are
    // needed.
    services.settingsFlags &= ~uint32_t(kSettingsOwnCursor);
    Step();
    EXPECT_FALSE(Has(Take(), "cursor"));
}

TEST_F(LifecycleTest, ShutdownLeavesReleasesAndDeletesInOrder)
{
    app.SetMode(&first, false);
    Step();
    app.SetMode(&second, false);
    Step();
    Step();
    Take();
    app.Shutdown();
    // Only the current screen is left, but both screens that were shown are released. Graphics
    // resources go before the device, and the device before its renderer; files and profiles,
    // created first, go last.
    EXPECT_EQ(Take(),
              (Log{"second leave", "first release", "second release", "delete fonts",
                   "delete sprites", "delete effects", "delete textures", "delete shaders",
                   "release device", "delete renderer", "delete audio", "delete values",
                   "delete strings", "delete game settings", "delete files", "delete profiles"}));
    EXPECT_TRUE(app.IsQuit());
}
