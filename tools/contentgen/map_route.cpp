/*
 * Reads route stops from text, bends a smooth curve through them and paints that curve as a
 * two-coloured band. The curve is a plain list of points, and the band joins neighbouring points
 * with straight pieces, so the step count decides how round a bend looks.
 */
#include "tools/contentgen/map_route.h"

#include <cstdio>

#include "tools/artgen/shapes.h"

bool ParsePoint(const std::string& text, Point& point)
{
    float x = 0, y = 0;
    char tail = 0;
    // The %c catches anything after the second number: "3,4" converts two fields and passes,
    // "3,4x" converts three and "3" only one, so both fail. On failure `point` keeps its old
    // value.
    if (std::sscanf(text.c_str(), "%f,%f%c", &x, &y, &tail) != 2)
        return false;
    point = {x, y};
    return true;
}

std::vector<Point> SmoothRoute(const std::vector<Point>& stops, int steps)
{
    if (stops.size() < 2 || steps < 1)
        return stops;
    std::vector<Point> curve;
    // Each pair of neighbouring stops gives `steps` samples, and the last stop adds one: 3 stops
    // at 10 steps make 21 points.
    curve.reserve((stops.size() - 1) * static_cast<size_t>(steps) + 1);
    const size_t last = stops.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        // The ends repeat their stop, so the curve starts and ends on them.
        const Point& p0 = stops[i == 0 ? 0 : i - 1];
        const Point& p1 = stops[i];
        const Point& p2 = stops[i + 1];
        const Point& p3 = stops[i + 1 == last ? last : i + 2];
        // t stays below 1 because the end of a segment is the start of the next, which would
        // double the point. At t = 0 the blend is exactly p1, so each stop is hit; the final one
        // is pushed after the loops.
        for (int s = 0; s < steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            const float t2 = t * t;
            const float t3 = t2 * t;
            const auto blend = [&](float a, float b, float c, float d) {
                return 0.5f * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                               (3 * b - a - 3 * c + d) * t3);
            };
            curve.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    curve.push_back(stops.back());
    return curve;
}

void DrawBandAlong(RgbaImage& image, const std::vector<Point>& curve, float width, Colour edge,
                   Colour middle)
{
    // The edge is finished along the whole curve before the middle starts, otherwise the edge of
    // one piece would cover the middle of the piece before it. A width of 10 gives radii of 5 and
    // 3.6.
    for (const auto& [radius, colour] :
         {std::pair{width * 0.5f, edge}, std::pair{width * 0.36f, middle}})
        for (size_t i = 0; i + 1 < curve.size(); ++i)
            FillCapsule(image, curve[i].x, curve[i].y, curve[i + 1].x, curve[i + 1].y, radius,
                        colour);
}
