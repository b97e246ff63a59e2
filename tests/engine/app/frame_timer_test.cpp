/*
 * Checks how clock readings become a frame time and a frame rate. The frame time is the elapsed
 * milliseconds times the scale, held between 1 and 100.
 */
#include "tests/engine/app/app_fixture.h"

using FrameTimerTest = AppFixture;

TEST_F(FrameTimerTest, FrameTimeIsScaledAndClamped)
{
    struct Case
    {
        float scale;
        uint32_t elapsed;
        float frameTime;
    };
    // The limits apply after scaling: 2 * 60 = 120 becomes 100, and 0.5 * 1 = 0.5 becomes 1.
    const Case cases[] = {
        {1.0f, 0, 1.0f},    {1.0f, 16, 16.0f}, {1.0f, 5000, 100.0f},
        {2.0f, 60, 100.0f}, {0.5f, 1, 1.0f},   {0.5f, 50, 25.0f},
    };
    app.SetMode(&first, false);
    for (const Case& c : cases) {
        app.SetTimeScale(c.scale);
        Step(c.elapsed);
        EXPECT_FLOAT_EQ(app.GetFrameTime(), c.frameTime)
            << "scale " << c.scale << " elapsed " << c.elapsed;
    }
}

TEST_F(FrameTimerTest, ElapsedTimeWrapsAt32Bits)
{
    app.SetMode(&first, false);
    clock.now = 0xFFFFFFF0u;
    app.ResetFrameTimer();
    EXPECT_FLOAT_EQ(app.GetFrameTime(), 1.0f);
    // Unsigned subtraction carries across the wrap: 0x10 - 0xFFFFFFF0 = 0x20, which is 32 ms.
    clock.now = 0x10u;
    app.Frame();
    EXPECT_FLOAT_EQ(app.GetFrameTime(), 32.0f);
    EXPECT_EQ(app.GetLastTime(), 0x10u);
}

TEST_F(FrameTimerTest, FrameRateIsAveragedOverHalfSecondWindows)
{
    app.SetMode(&first, false);
    app.ResetFrameTimer();
    for (int i = 0; i < 9; ++i)
        Step(50);
    EXPECT_FLOAT_EQ(app.GetFrameRate(), 0.0f) << "450 ms are not a window yet";
    Step(50);
    // Ten frames in 500 ms make 20 per second.
    EXPECT_FLOAT_EQ(app.GetFrameRate(), 20.0f);
    // The counters started again: the next window is 4 frames of 125 ms.
    for (int i = 0; i < 4; ++i)
        Step(125);
    EXPECT_FLOAT_EQ(app.GetFrameRate(), 8.0f);
}
