/*
 * Checks which aspect mode is picked for a desktop size and which virtual size belongs to each
 * mode.
 */
#include "engine/platform/virtual_screen_size.h"

#include <gtest/gtest.h>

TEST(AspectMode, ChosenFromTheDesktopProportions)
{
    struct Case
    {
        int width, height;
        AspectMode mode;
    };
    // The choice goes by height over width. 1366 x 768 gives 0.562 and still counts as 16:9, while
    // 0.58 is already 15:9. A ratio of 0.62 stays 15:9 and 0.63 is 16:10; 0.70 is 3:2 and 0.71 is
    // 4:3.
    const Case cases[] = {
        {1920, 1080, kAspect16x9},
        {1366, 768, kAspect16x9},
        {1280, 768, kAspect15x9},
        {1024, 600, kAspect15x9},
        {1680, 1050, kAspect16x10},
        {1440, 900, kAspect16x10},
        {1440, 960, kAspect3x2},
        {1280, 1024, kAspect4x3},
        {800, 600, kAspect4x3},
        // Ratios exactly at the bounds.
        {100, 58, kAspect15x9},
        {100, 62, kAspect15x9},
        {100, 63, kAspect16x10},
        {100, 70, kAspect3x2},
        {100, 71, kAspect4x3},
        {0, 0, kAspect4x3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AspectModeForDesktop(c.width, c.height), c.mode) << c.width << "x" << c.height;
}

TEST(AspectMode, SizesPerMode)
{
    // Rows follow the numeric order of AspectMode, because the loop turns its index into a mode.
    const float sizes[kAspectModeCount][2] = {
        {1024, 768}, {1080, 720}, {1280, 768}, {1280, 720}, {1280, 800}};
    for (int m = 0; m < kAspectModeCount; ++m) {
        EXPECT_EQ(AspectModeWidth(static_cast<AspectMode>(m)), sizes[m][0]);
        EXPECT_EQ(AspectModeHeight(static_cast<AspectMode>(m)), sizes[m][1]);
    }
}
