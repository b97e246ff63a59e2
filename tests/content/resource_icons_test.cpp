// The resources' icon styles: pictures that fill their atlas cell and leave
// the neighbouring cells alone.
#include <gtest/gtest.h>

#include "tools/contentgen/picture_styles.h"

namespace {

// Draws each icon style into the centre cell of a blank 3 by 3 grid and counts drawn pixels inside
// and outside that cell.
TEST(ResourceIcons, EachFillsItsCellAndStaysInside)
{
    const Box cell{32, 32, 32, 32};
    for (const char* style : {"berries", "log", "nugget"}) {
        SCOPED_TRACE(style);
        const StyleFunction draw = FindStyle(style);
        ASSERT_NE(draw, nullptr);
        RgbaImage image(96, 96);
        draw(image, cell, StyleInput{});
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const bool in =
                    x >= cell.x && x < cell.x + cell.w && y >= cell.y && y < cell.y + cell.h;
                // Outside, the faintest alpha counts as a spill; inside, a pixel needs more than
                // 200 to count as filled.
                if (!in && image.At(x, y)[3] != 0)
                    ++outside;
                else if (in && image.At(x, y)[3] > 200)
                    ++inside;
            }
        EXPECT_EQ(outside, 0);
        // More than 341 of the cell's 1024 pixels.
        EXPECT_GT(inside, 32 * 32 / 3);
    }
}

} // namespace
