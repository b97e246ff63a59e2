/*
 * Drives the splash screen one frame at a time and checks which pictures show, when preloading
 * starts and what the hand-over does. Each test writes its files first, then mounts them, then
 * sets the splash as the application's mode; from there Step moves the program on and the
 * fixture's event counts tell how far it got. The splash gets a RecordingPreloadTarget here, so
 * the order of frames is tested apart from the engine's own loading.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/render_device_texture.h"
#include "screens/splash/mode_splash.h"
#include "tests/screens/splash/recording_preload_target.h"
#include "tests/screens/splash/splash_fixture.h"

namespace {

class SplashOrderTest : public SplashFixture
{
protected:
    // Declared before the splash that is built on it: members are made in this order and destroyed
    // in reverse, so the target outlives the splash.
    RecordingPreloadTarget target;
    ModeSplash splash{target, &menu};
};

TEST_F(SplashOrderTest, PicturesShowFromTheHighestNumberDownAndPreloadingWaitsForTheLast)
{
    WritePicture("splash0");
    WritePicture("splash2");
    Mount();
    app.SetMode(&splash, false);
    ASSERT_EQ(splash.GetPictureCount(), 2u);

    std::vector<std::string> shown;
    bool startedOverLastPicture = false;
    // The menu's entry ends the loop; the limit of 400 frames turns a hand-over that never comes
    // into failed checks below instead of a hang.
    for (int frame = 0; frame < 400 && Count("menu enter") == 0; ++frame) {
        const Texture* picture = splash.GetShownPicture();
        if (picture && (shown.empty() || shown.back() != picture->m_name))
            shown.push_back(picture->m_name);
        // Picture and preloader are both read before the step, so the frame in which preloading
        // starts is matched with the picture shown going into it.
        const bool started = splash.GetPreloader().IsStarted();
        Step();
        if (!started && splash.GetPreloader().IsStarted())
            startedOverLastPicture = picture && std::string(picture->m_name) == "splash0";
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"splash2", "splash0"}));
    EXPECT_TRUE(startedOverLastPicture);
    EXPECT_EQ(Count("strings strings"), 1); // content loaded once, on frame 2
    EXPECT_EQ(Count("menu prepare"), 1);
    EXPECT_EQ(Count("menu enter"), 1);
    EXPECT_EQ(app.GetCurrentMode(), &menu);
    // The pictures are not kept.
    EXPECT_EQ(g_textureManager->Find("splash0", false), nullptr);
    EXPECT_EQ(g_textureManager->Find("splash2", false), nullptr);
}

TEST_F(SplashOrderTest, WithoutPicturesPreloadingStartsOnTheThirdFrameAndTheProgramEndsWithoutAMenu)
{
    Mount();
    ModeSplash lastScreen(target);
    app.SetMode(&lastScreen, false);
    EXPECT_EQ(lastScreen.GetPictureCount(), 0u);
    Step();
    Step();
    EXPECT_FALSE(lastScreen.GetPreloader().IsStarted());
    Step();
    EXPECT_TRUE(lastScreen.GetPreloader().IsStarted());
    // Without a menu the end shows as Step returning false, which must come within 100 frames.
    bool running = true;
    for (int frame = 0; frame < 100 && running; ++frame)
        running = Step();
    EXPECT_FALSE(running);
    EXPECT_TRUE(app.IsQuit());
    EXPECT_EQ(Count("menu prepare"), 0);
}

TEST_F(SplashOrderTest, DoubleSizeValueSetsTheResolutionMode)
{
    Write("resolution.xml", R"(<ValueTable><Value name="if_double_size" value="1"/></ValueTable>)");
    Mount();
    ASSERT_TRUE(m_values->Load("resolution"));
    app.SetMode(&splash, false);
    // No frame has been stepped: the mode is in force as soon as SetMode returns, so the value
    // must be loaded before that call.
    EXPECT_EQ(g_textureManager->GetResolutionMode(), kResolutionDoubleSize);
}

} // namespace
