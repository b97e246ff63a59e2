#pragma once

#include <vector>

#include "tools/artgen/ink_drawing.h"
#include "tools/contentgen/house_style.h"

// Level props are drawn in unit coordinates of their area: (0, 0) its
// top-left corner, (1, 1) its bottom-right one.
struct PropFrame
{
    Box area;

    Point At(float u, float v) const { return {area.x + u * area.w, area.y + v * area.h}; }
    float X(float u) const { return area.x + u * area.w; }
    float Y(float v) const { return area.y + v * area.h; }
    // A length scaled by the smaller side.
    float L(float k) const { return k * (area.w < area.h ? area.w : area.h); }
    std::vector<Point> Points(std::initializer_list<Point> units) const;
    // The ink outline width of props of this size.
    float Outline() const;
};

// The pale face of cut wood with its rings, in an ink outline.
void DrawCutWood(RgbaImage& image, float cx, float cy, float rx, float ry, float outline);

// The soft shadow a prop casts on the ground, centred at (u, v).
void DrawGroundShadow(RgbaImage& image, const PropFrame& f, float u, float v, float rx, float ry);
