#pragma once

#include <vector>

// A glyph picture waiting for its place on the page.
struct PackedBox
{
    int width = 0;
    int height = 0;
    // Filled by PackBoxes.
    int x = 0;
    int y = 0;
};

// Places the boxes in rows on the smallest power-of-two page, width equal to
// or twice the height, from a side of 32 up to maxSide, keeping padding
// texels around each box. Boxes without area are placed at (0, 0). False
// when they do not fit.
bool PackBoxes(std::vector<PackedBox>& boxes, int padding, int maxSide, int& pageWidth,
               int& pageHeight);
