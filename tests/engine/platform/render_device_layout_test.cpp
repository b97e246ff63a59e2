/*
 * Pins down the back-buffer size and window position with tables of hand-worked cases. No device
 * or window is made: the desktop size is passed in as a plain value. The placement test takes its
 * sizes as literals, so the two tests do not depend on each other.
 */
#include "engine/platform/render_device_layout.h"

#include <gtest/gtest.h>

TEST(RenderDeviceLayout, BackBufferIsDesktopInFullScreenElseVirtualSize)
{
    struct Case
    {
        bool fullScreen;
        int virtualWidth, virtualHeight;
        int width, height;
    };
    const PixelSize desktop{1920, 1080};
    const Case cases[] = {
        {true, 1024, 768, 1920, 1080}, {true, 1280, 800, 1920, 1080}, {false, 1024, 768, 1024, 768},
        {false, 1080, 720, 1080, 720}, {false, 1280, 768, 1280, 768}, {false, 1280, 720, 1280, 720},
        {false, 1280, 800, 1280, 800},
    };
    for (const Case& c : cases) {
        // The second setting stays false in every row, so only the full-screen switch and the
        // virtual size vary.
        const PixelSize size =
            BackBufferSize({c.fullScreen, false, c.virtualWidth, c.virtualHeight}, desktop);
        EXPECT_EQ(size.width, c.width) << c.virtualWidth << " full " << c.fullScreen;
        EXPECT_EQ(size.height, c.height) << c.virtualWidth << " full " << c.fullScreen;
    }
}

TEST(RenderDeviceLayout, WindowIsCentredWithIntegerDivision)
{
    struct Case
    {
        bool fullScreen;
        PixelSize backBuffer, desktop;
        WindowPlacement expected;
    };
    const Case cases[] = {
        {false, {1280, 720}, {1920, 1080}, {320, 180, 1280, 720}},
        {false, {1080, 720}, {1366, 767}, {143, 23, 1080, 720}},
        // A desktop smaller than the window puts it above and left of the origin.
        {false, {1280, 800}, {1024, 768}, {-128, -16, 1280, 800}},
        {false, {1280, 800}, {1023, 767}, {-128, -16, 1280, 800}},
        {true, {1920, 1080}, {1920, 1080}, {0, 0, 1920, 1080}},
    };
    for (const Case& c : cases) {
        // Halves are cut toward zero: (767 - 720) / 2 = 23, and (1023 - 1280) / 2 = -257 / 2 =
        // -128. A right shift would give -129 for the second.
        const WindowPlacement p = PlaceWindow(c.fullScreen, c.backBuffer, c.desktop);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
        EXPECT_EQ(p.width, c.expected.width);
        EXPECT_EQ(p.height, c.expected.height);
    }
}
