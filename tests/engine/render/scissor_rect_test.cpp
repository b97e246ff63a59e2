#include "engine/render/scissor_rect.h"

#include <gtest/gtest.h>

TEST(ScissorToDevice, ScalesEachAxisAndClipsToTheBackBuffer)
{
    struct Case
    {
        int x, y, w, h;
        float virtualW, virtualH;
        PixelSize backBuffer;
        DeviceScissor expected; // y from the bottom
    };
    const Case cases[] = {
        // Windowed, scale 1.
        {100, 50, 200, 100, 1280, 720, {1280, 720}, {100, 570, 200, 100}},
        {1200, 700, 200, 100, 1280, 720, {1280, 720}, {1200, 0, 80, 20}},
        // Starting left of or above the screen: the rectangle still ends at x + w.
        {-50, -30, 100, 80, 1280, 720, {1280, 720}, {0, 670, 50, 50}},
        {2000, 900, 50, 50, 1280, 720, {1280, 720}, {1280, 0, 0, 0}},
        {-300, 10, 100, 10, 1280, 720, {1280, 720}, {0, 700, 0, 10}},
        // Full screen 1920 x 1080 in mode 3: scale 1.5.
        {100, 50, 200, 100, 1280, 720, {1920, 1080}, {150, 855, 300, 150}},
        {1200, 700, 200, 100, 1280, 720, {1920, 1080}, {1800, 0, 120, 30}},
        {-50, -30, 100, 80, 1280, 720, {1920, 1080}, {0, 1005, 75, 75}},
        // Mode 0 stretched over a 16:9 desktop: the axes scale differently.
        {512, 384, 100, 100, 1024, 768, {1920, 1080}, {960, 400, 187, 140}},
    };
    for (const Case& c : cases) {
        const DeviceScissor s =
            ScissorToDevice(c.x, c.y, c.w, c.h, c.virtualW, c.virtualH, c.backBuffer);
        EXPECT_EQ(s.x, c.expected.x) << c.x << "," << c.y << " on " << c.backBuffer.width;
        EXPECT_EQ(s.y, c.expected.y) << c.x << "," << c.y << " on " << c.backBuffer.width;
        EXPECT_EQ(s.width, c.expected.width) << c.x << "," << c.y << " on " << c.backBuffer.width;
        EXPECT_EQ(s.height, c.expected.height) << c.x << "," << c.y << " on " << c.backBuffer.width;
    }
}
