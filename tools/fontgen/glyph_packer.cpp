/*
 * Finds a page for the boxes by trying sizes in growing order and running a trial layout on each
 * until one holds them. Sorting goes through an index list, so the caller's vector keeps its
 * order. A trial writes positions straight into the boxes, so after a failure they hold leftovers
 * of the attempts.
 */
#include "tools/fontgen/glyph_packer.h"

#include <algorithm>
#include <numeric>

// Shelf packing, tallest boxes first, into a page of that size.
static bool PackInto(std::vector<PackedBox>& boxes, const std::vector<size_t>& order, int padding,
                     int pageWidth, int pageHeight)
{
    int x = padding;
    int y = padding;
    int rowHeight = 0;
    for (size_t index : order) {
        PackedBox& box = boxes[index];
        if (box.width <= 0 || box.height <= 0) {
            box.x = box.y = 0;
            continue;
        }
        // With padding 1 on a 32 wide page, a first 15 wide box moves x to 17; a second needs 17 +
        // 15 + 1 = 33 and starts a new row.
        if (x + box.width + padding > pageWidth) {
            x = padding;
            y += rowHeight + padding;
            rowHeight = 0;
        }
        // The width is tested again because a box too wide for an empty row fits nowhere.
        if (x + box.width + padding > pageWidth || y + box.height + padding > pageHeight)
            return false;
        box.x = x;
        box.y = y;
        x += box.width + padding;
        rowHeight = std::max(rowHeight, box.height);
    }
    return true;
}

bool PackBoxes(std::vector<PackedBox>& boxes, int padding, int maxSide, int& pageWidth,
               int& pageHeight)
{
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return boxes[a].height > boxes[b].height; });
    // A maxSide of 64 tries 32x32, 64x32, then 64x64.
    for (int height = 32; height <= maxSide; height *= 2)
        for (int width : {height, height * 2})
            if (width <= maxSide && PackInto(boxes, order, padding, width, height)) {
                pageWidth = width;
                pageHeight = height;
                return true;
            }
    return false;
}
