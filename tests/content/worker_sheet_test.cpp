// The worker sheet styles: the grid follows the sheet's size, and every
// frame stays inside its own cell, also when the sheet is one cell of a
// larger atlas texture.
#include <gtest/gtest.h>

#include "tools/contentgen/picture_styles.h"
#include "tools/contentgen/worker_sheets.h"

namespace {
// Box edges are floats, so they are cut to whole pixels and the far edges are excluded. Only alpha
// above 128 counts as ink, so a cell holding nothing but faint edge pixels is still empty.
bool CellHasInk(const RgbaImage& image, const Box& cell)
{
    for (int y = static_cast<int>(cell.y); y < static_cast<int>(cell.y + cell.h); ++y)
        for (int x = static_cast<int>(cell.x); x < static_cast<int>(cell.x + cell.w); ++x)
            if (image.At(x, y)[3] > 128)
                return true;
    return false;
}

TEST(WorkerSheet, FramesFollowTheHeightInSquareCells)
{
    // A cell's side is an eighth of the sheet's width: 512 / 8 = 64, so a height of 512 holds 8
    // frames and 384 holds 6.
    EXPECT_EQ(WorkerSheetFrames({0, 0, 512, 512}), 8);
    EXPECT_EQ(WorkerSheetFrames({0, 0, 512, 384}), 6);
    EXPECT_EQ(WorkerSheetFrames({0, 0, 256, 32}), 1);
    // Zero width means a cell side of zero, yet the count must stay at one.
    EXPECT_EQ(WorkerSheetFrames({0, 0, 0, 32}), 1);
    // The heading picks the column and the frame picks the row, offset by the sheet's origin: x =
    // 208, y = 136.
    const Box cell = WorkerSheetCell({16, 8, 512, 384}, 3, 2);
    EXPECT_FLOAT_EQ(cell.x, 16 + 3 * 64);
    EXPECT_FLOAT_EQ(cell.y, 8 + 2 * 64);
    EXPECT_FLOAT_EQ(cell.w, 64);
    EXPECT_FLOAT_EQ(cell.h, 64);
}

TEST(WorkerSheet, EveryStyleFillsEachCellAndNothingOutsideItsArea)
{
    // In the 320 by 256 image this leaves a 32-pixel margin on all four sides to catch stray
    // pixels.
    const Box area{32, 32, 256, 192}; // 32-pixel cells, 6 frames
    for (const char* style : {"worker_walk", "worker_carry", "worker_cheer", "worker_stand",
                              "worker_pick", "worker_chop", "worker_dig", "worker_build"}) {
        SCOPED_TRACE(style);
        const StyleFunction draw = FindStyle(style);
        ASSERT_NE(draw, nullptr);
        // A new image for each style keeps one style's ink from passing for another's.
        RgbaImage image(320, 256);
        draw(image, area, StyleInput{});
        for (int heading = 0; heading < kWorkerHeadings; ++heading)
            for (int frame = 0; frame < 6; ++frame)
                EXPECT_TRUE(CellHasInk(image, WorkerSheetCell(area, heading, frame)))
                    << heading << "/" << frame;
        int outside = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const bool inside =
                    x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
                if (!inside && image.At(x, y)[3] != 0)
                    ++outside;
            }
        EXPECT_EQ(outside, 0);
    }
}
} // namespace
