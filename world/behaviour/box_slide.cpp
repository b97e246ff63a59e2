/*
 * Shrinks a box from its trailing side and crops its UVs by the same share, so the picture moves
 * without being stretched. The step follows the top edge, which lets it work on a rotated box.
 */
#include "world/behaviour/box_slide.h"

#include <cmath>

#include "world/objects/oriented_box.h"

bool SlideBox(OrientedBox& box, float distance)
{
    // Corners: top-left, top-right, bottom-right, bottom-left.
    const Vec2 across{box.corners[1].x - box.corners[0].x, box.corners[1].y - box.corners[0].y};
    const float width = std::sqrt(across.x * across.x + across.y * across.y);
    const float travel = std::fabs(distance);
    // A box that has already collapsed has width 0 and returns here too, which keeps zero out of
    // the division below.
    if (width <= travel || width == 0.0f) {
        const size_t trailing[2] = {distance >= 0.0f ? 0u : 1u, distance >= 0.0f ? 3u : 2u};
        const size_t leading[2] = {distance >= 0.0f ? 1u : 0u, distance >= 0.0f ? 2u : 3u};
        box.corners[trailing[0]] = box.corners[leading[0]];
        box.corners[trailing[1]] = box.corners[leading[1]];
        return true;
    }
    // Width 100 and distance 25 give 0.25: the left corners move 25 units and UVs of 0 to 1 become
    // 0 to 0.75.
    const float fraction = travel / width;
    const Vec2 step{across.x * fraction, across.y * fraction};
    const float du = (box.uv.x2 - box.uv.x1) * fraction;
    if (distance >= 0.0f) {
        // The left edge moves right; the right part of the picture is gone.
        for (size_t i : {size_t{0}, size_t{3}}) {
            box.corners[i].x += step.x;
            box.corners[i].y += step.y;
        }
        box.uv.x2 -= du;
    } else {
        for (size_t i : {size_t{1}, size_t{2}}) {
            box.corners[i].x -= step.x;
            box.corners[i].y -= step.y;
        }
        box.uv.x1 += du;
    }
    return false;
}
