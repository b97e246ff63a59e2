#pragma once

#include <vector>

#include "tools/artgen/colour.h"

struct Point
{
    float x = 0;
    float y = 0;
};

// A closed polygon (even-odd rule), anti-aliased by 4 x 4 samples a pixel.
void FillPolygon(RgbaImage& image, const std::vector<Point>& points, Colour colour);
// A line of the given width along the polygon's closed outline.
void StrokePolygon(RgbaImage& image, const std::vector<Point>& points, float width, Colour colour);
