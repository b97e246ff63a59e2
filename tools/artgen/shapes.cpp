/*
 * Draws shapes by measuring, for a pixel centre, how far it lies from the shape's edge, and
 * turning that distance into the opacity with which the colour is blended in. The box, ring,
 * ellipse and capsule functions walk the pixels near their bounds through ForPixels and share
 * Coverage for the soft edge. FillColumnBelow works alone on one column and gets its soft edge
 * from the fraction of the row below the curve. Nothing is kept between calls, so later shapes
 * simply lie over earlier ones.
 */
#include "tools/artgen/shapes.h"

#include <algorithm>
#include <cmath>

namespace {
// Signed distance from (px, py) to the rounded box: negative inside.
float RoundedBoxDistance(const Box& box, float radius, float px, float py)
{
    // fabs folds the box into one quadrant, so one corner stands for all four. qx and qy are
    // measured from an inner box shrunk by the radius. For a 10 x 6 box at the origin with radius
    // 2, the centre (9.5, 5.5) gives qx = qy = 1.5, hypot 2.12 and distance 0.12.
    const float halfW = box.w / 2;
    const float halfH = box.h / 2;
    // A larger radius would turn the inner box inside out; capped, it gives fully rounded ends.
    radius = std::min({radius, halfW, halfH});
    const float qx = std::fabs(px - (box.x + halfW)) - (halfW - radius);
    const float qy = std::fabs(py - (box.y + halfH)) - (halfH - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Coverage of a pixel whose centre lies at signed distance d from an edge.
float Coverage(float d)
{
    // The edge is one pixel wide: d = -0.5 gives 1, d = 0 gives 0.5 and d = 0.5 gives 0.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Calls paint(x, y, centreX, centreY) for every pixel the box touches.
template <typename Paint>
void ForPixels(RgbaImage& image, const Box& bounds, Paint paint)
{
    // One extra pixel on each side leaves room for the soft edge, and x1 and y1 are exclusive.
    // Bounds from 2.3 to 6.3 visit columns 1 to 7, clipped to the image.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
    const int x1 = std::min(image.width, static_cast<int>(std::ceil(bounds.x + bounds.w)) + 1);
    const int y1 = std::min(image.height, static_cast<int>(std::ceil(bounds.y + bounds.h)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            paint(x, y, x + 0.5f, y + 0.5f);
}

Box CircleBounds(float cx, float cy, float radius)
{
    return {cx - radius, cy - radius, radius * 2, radius * 2};
}
} // namespace

void FillRoundedBox(RgbaImage& image, const Box& box, float radius, Colour top, Colour bottom)
{
    ForPixels(image, box, [&](int x, int y, float px, float py) {
        // A box without height has no gradient to run, and the test keeps the division from
        // meeting zero.
        const float t = box.h > 0 ? (py - box.y) / box.h : 0.0f;
        BlendPixel(image, x, y, Mix(top, bottom, t),
                   Coverage(RoundedBoxDistance(box, radius, px, py)));
    });
}

void StrokeRoundedBox(RgbaImage& image, const Box& box, float radius, float width, Colour colour)
{
    ForPixels(image, box, [&](int x, int y, float px, float py) {
        const float d = RoundedBoxDistance(box, radius, px, py);
        // Subtracting the same shape shrunk by width leaves a band just inside the edge. With
        // width 2, d = -1 gives 1 - 0 = 1, and d = -3 gives 1 - 1 = 0.
        BlendPixel(image, x, y, colour, Coverage(d) - Coverage(d + width));
    });
}

void FillCircle(RgbaImage& image, float cx, float cy, float radius, Colour colour)
{
    FillRing(image, cx, cy, 0.0f, radius, colour);
}

void FillRing(RgbaImage& image, float cx, float cy, float inner, float outer, Colour colour)
{
    ForPixels(image, CircleBounds(cx, cy, outer), [&](int x, int y, float px, float py) {
        const float d = std::hypot(px - cx, py - cy);
        // Without the test, an inner radius of 0 would still take up to half the coverage from a
        // pixel at the centre, leaving a faint hole in FillCircle's disc.
        const float innerCoverage = inner > 0 ? Coverage(d - inner) : 0.0f;
        BlendPixel(image, x, y, colour, Coverage(d - outer) - innerCoverage);
    });
}

void FillEllipse(RgbaImage& image, float cx, float cy, float rx, float ry, Colour colour)
{
    if (rx <= 0 || ry <= 0)
        return;
    const float scale = std::min(rx, ry);
    ForPixels(image, {cx - rx, cy - ry, rx * 2, ry * 2}, [&](int x, int y, float px, float py) {
        // r is 1 on the outline, and scaling by the shorter radius turns it into roughly pixels.
        // This is exact along the short axis and too small along the long one, where the edge gets
        // softer: with radii 20 and 5, a point 18 along the long axis has r = 0.9 and distance
        // -0.5.
        const float r = std::hypot((px - cx) / rx, (py - cy) / ry);
        BlendPixel(image, x, y, colour, Coverage((r - 1) * scale));
    });
}

void FillCapsule(RgbaImage& image, float x0, float y0, float x1, float y1, float radius,
                 Colour colour)
{
    const Box bounds{std::min(x0, x1) - radius, std::min(y0, y1) - radius,
                     std::fabs(x1 - x0) + radius * 2, std::fabs(y1 - y0) + radius * 2};
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float length2 = dx * dx + dy * dy;
    ForPixels(image, bounds, [&](int x, int y, float px, float py) {
        // t is the nearest point's place along the segment, and clamping it makes the round ends.
        // From (0, 0) to (10, 0), the point (12, 1) gives 1.2, clamped to 1, so the distance is
        // taken from (10, 0). A segment of no length becomes a disc.
        const float t =
            length2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0f, 1.0f) : 0;
        const float d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
        BlendPixel(image, x, y, colour, Coverage(d - radius));
    });
}

void FillColumnBelow(RgbaImage& image, int x, float edgeY, Colour top, Colour bottom)
{
    const int first = std::max(0, static_cast<int>(std::floor(edgeY)));
    // At least 1, so that a curve at the bottom edge or below it never makes the divisor zero or
    // negative.
    const float span = std::max(1.0f, image.height - edgeY);
    for (int y = first; y < image.height; ++y) {
        // The row the curve crosses is covered in part: edgeY 3.25 gives row 3 a coverage of 0.75
        // and the rows below it 1.
        const float coverage = std::clamp(y + 1.0f - edgeY, 0.0f, 1.0f);
        BlendPixel(image, x, y, Mix(top, bottom, (y + 0.5f - edgeY) / span), coverage);
    }
}
