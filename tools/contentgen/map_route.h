#pragma once

#include <string>
#include <vector>

#include "tools/artgen/polygon.h"

// Roads and rivers of the episode map: smooth curves through given points.

// "<x>,<y>" in pixels; false for anything else.
bool ParsePoint(const std::string& text, Point& point);

// A curve through every stop in order (a Catmull-Rom spline), sampled at
// `steps` points a segment; the stops themselves are among the samples.
// Fewer than two stops give the stops as they are.
std::vector<Point> SmoothRoute(const std::vector<Point>& stops, int steps);

// A band along the curve: an edge colour under a narrower middle.
void DrawBandAlong(RgbaImage& image, const std::vector<Point>& curve, float width, Colour edge,
                   Colour middle);
