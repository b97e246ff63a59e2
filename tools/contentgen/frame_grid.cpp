/*
 * Finds a frame's box in an area; with 3 rows, frame 4 lies in column 1, row 1.
 */
#include "tools/contentgen/frame_grid.h"

Box FrameGrid::Cell(const Box& area, int frame) const
{
    const float w = area.w / static_cast<float>(columns);
    const float h = area.h / static_cast<float>(rows);
    return {area.x + w * static_cast<float>(frame / rows),
            area.y + h * static_cast<float>(frame % rows), w, h};
}
