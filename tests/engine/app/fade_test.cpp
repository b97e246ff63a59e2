/*
 * Steps fades through fixed frame times and checks the alpha, the overlay colour and when the
 * screen is told that a fade is done. Alpha grows by elapsed time / 1.2 in a fade out, and the
 * callback comes one frame after the end value is reached. Entering a screen starts a fade in, so
 * tests that need another fade call StartFade after SetMode.
 */
#include "tests/engine/app/app_fixture.h"

#include "engine/app/mode.h"

using FadeTest = AppFixture;

TEST_F(FadeTest, FadeOutAt16MsFramesEndsOnTheTwentiethFrame)
{
    app.SetMode(&first, false);
    Step();
    app.StartFade(kFadeOut);
    // Frame 19 stands at 304 / 1.2 = 253.3; frame 20 would give 266.7 and is held at 255.
    for (int frame = 1; frame <= 19; ++frame) {
        Step();
        EXPECT_NEAR(app.GetFadeAlpha(), frame * 16.0f / 1.2f, 0.01f);
    }
    Take();
    Step();
    EXPECT_FLOAT_EQ(app.GetFadeAlpha(), 255.0f);
    EXPECT_EQ(services.fadeColour, 0xFF000000u);
    EXPECT_FALSE(Has(Take(), "first fade done 2")) << "the screen learns of it at the next frame";

    Step();
    const auto log = Take();
    EXPECT_TRUE(Has(log, "first fade done 2"));
    EXPECT_FALSE(Has(log, "fade")) << "no fade is drawn once it is done";
    EXPECT_EQ(app.GetFadeKind(), kFadeNone);
}

class FadeKindCheckingMode : public RecordingMode
{
public:
    using RecordingMode::RecordingMode;
    void OnFadeDone(int kind) override
    {
        doneKind = kind;
        // Clearing the kind after the callback instead would wipe out a fade that the screen
        // starts inside it.
        kindDuringCallback = g_application->GetFadeKind();
    }
    int doneKind = -1;
    int kindDuringCallback = -1;
};

TEST_F(FadeTest, FadeInTakesAbout357MsAndClearsTheKindBeforeTheCallback)
{
    FadeKindCheckingMode screen{"screen", services.log};
    app.SetMode(&screen, false); // Enter starts the fade in
    ASSERT_EQ(app.GetFadeKind(), kFadeIn);
    app.ResetFrameTimer();
    int frames = 0;
    // The limit of 100 ends the loop if the callback never comes.
    while (screen.doneKind < 0 && frames < 100) {
        Step();
        ++frames;
    }
    // 23 frames of 16 ms reach 357 ms; the callback comes one frame later.
    EXPECT_EQ(frames, 24);
    EXPECT_EQ(screen.doneKind, kFadeIn);
    EXPECT_EQ(screen.kindDuringCallback, kFadeNone);
}

TEST_F(FadeTest, UnknownKindFadesOut)
{
    app.SetMode(&first, false);
    app.StartFade(7);
    EXPECT_FLOAT_EQ(app.GetFadeAlpha(), 0.0f);
    // 60 / 1.2 = 50, the same rate as kFadeOut.
    Step(60);
    EXPECT_FLOAT_EQ(app.GetFadeAlpha(), 50.0f);
}

TEST_F(FadeTest, AlphaStandsStillWhileAScreenIsPending)
{
    app.SetMode(&first, false);
    app.StartFade(kFadeOut);
    Step(60);
    // The switch is requested during the update, so this frame's 60 ms must not raise the alpha to
    // 100.
    first.switchOnUpdate = &second;
    Step(60);
    ASSERT_EQ(app.GetPendingMode(), &second);
    EXPECT_FLOAT_EQ(app.GetFadeAlpha(), 50.0f);
    EXPECT_EQ(services.fadeColour, static_cast<uint32_t>(app.GetFadeAlpha()) << 24)
        << "the overlay is still drawn";
}

TEST_F(FadeTest, OverlayCoversTheVirtualScreenFromTheTopLeft)
{
    app.SetMode(&first, false);
    // The fade in begun on entering is still running, so this frame draws an overlay.
    Step();
    EXPECT_FLOAT_EQ(services.fadeRect.x1, 0.0f);
    EXPECT_FLOAT_EQ(services.fadeRect.y1, 0.0f);
    EXPECT_FLOAT_EQ(services.fadeRect.x2, 1024.0f);
    EXPECT_FLOAT_EQ(services.fadeRect.y2, 768.0f);
}
