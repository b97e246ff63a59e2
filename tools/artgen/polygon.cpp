/*
 * Paints filled and stroked polygons with soft edges. Both functions hand PaintSamples a test for
 * a single point, Inside for a fill and OutlineDistance for a stroke; it counts the hits among 16
 * samples per pixel and passes the share to BlendPixel as coverage.
 */
#include "tools/artgen/polygon.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kSamples = 4;

bool Inside(const std::vector<Point>& points, float x, float y)
{
    bool inside = false;
    // j trails i by one and starts at the last point, so the edge that closes the polygon is
    // included.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Point& a = points[i];
        const Point& b = points[j];
        // Each edge crossed to the right of the point flips the answer. A level edge fails the
        // first test, so the division is never by zero, and a corner shared by two edges is not
        // counted twice.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

float SegmentDistance(Point a, Point b, float x, float y)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    // Clamping keeps the nearest point on the segment: for (0,0) to (10,0) and the point (13,4), t
    // is 1 and the distance 5. A segment of no length uses its start.
    const float t =
        length2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

float OutlineDistance(const std::vector<Point>& points, float x, float y)
{
    float nearest = INFINITY;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        nearest = std::min(nearest, SegmentDistance(points[j], points[i], x, y));
    return nearest;
}

// Blends the colour over each pixel near the polygon by the share of its
// samples that `covered` accepts.
template <typename Covered>
void PaintSamples(RgbaImage& image, const std::vector<Point>& points, float margin, Colour colour,
                  Covered covered)
{
    // Also keeps an empty list away from points.size() - 1, which would wrap round.
    if (points.size() < 2)
        return;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    const int left = std::max(0, static_cast<int>(std::floor(x0 - margin)));
    const int top = std::max(0, static_cast<int>(std::floor(y0 - margin)));
    const int right = std::min(image.width, static_cast<int>(std::ceil(x1 + margin)) + 1);
    const int bottom = std::min(image.height, static_cast<int>(std::ceil(y1 + margin)) + 1);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += covered(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
            BlendPixel(image, x, y, colour, static_cast<float>(hits) / (kSamples * kSamples));
        }
}
} // namespace

void FillPolygon(RgbaImage& image, const std::vector<Point>& points, Colour colour)
{
    PaintSamples(image, points, 0.0f, colour,
                 [&](float x, float y) { return Inside(points, x, y); });
}

void StrokePolygon(RgbaImage& image, const std::vector<Point>& points, float width, Colour colour)
{
    // Half the width is drawn to either side of the edge, so a margin of the full width is more
    // than enough.
    PaintSamples(image, points, width, colour,
                 [&](float x, float y) { return OutlineDistance(points, x, y) <= width / 2; });
}
