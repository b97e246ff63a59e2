/*
 * Turns unit coordinates into pixels for the level props and draws the parts they share. A style
 * wraps its area in a PropFrame, lays down the ground shadow first, then paints its shapes over
 * it, with cut wood faces added on top of the bark.
 */
#include "tools/contentgen/prop_drawing.h"

#include <algorithm>

std::vector<Point> PropFrame::Points(std::initializer_list<Point> units) const
{
    std::vector<Point> points;
    points.reserve(units.size());
    for (const Point& p : units)
        points.push_back(At(p.x, p.y));
    return points;
}

float PropFrame::Outline() const
{
    // The floor keeps the ink visible on props whose smaller side is under about 68 pixels.
    return std::max(1.5f, L(0.022f));
}

void DrawGroundShadow(RgbaImage& image, const PropFrame& f, float u, float v, float rx, float ry)
{
    FillEllipse(image, f.X(u), f.Y(v), rx * f.area.w, ry * f.area.h, HouseStyle::kShadow);
}

void DrawCutWood(RgbaImage& image, float cx, float cy, float rx, float ry, float outline)
{
    constexpr Colour kWood = HouseStyle::kWood;
    InkDrawing end(outline, HouseStyle::kInk);
    end.Ellipse(cx, cy, rx, ry, kWood);
    end.Draw(image);
    // The order makes the rings: each smaller ellipse covers the middle of the one before, leaving
    // a dark band between 0.55 and 0.4 of the radius and a dark core.
    FillEllipse(image, cx, cy, rx * 0.55f, ry * 0.55f, Shade(kWood, -0.2f));
    FillEllipse(image, cx, cy, rx * 0.4f, ry * 0.4f, kWood);
    FillEllipse(image, cx, cy, rx * 0.15f, ry * 0.15f, Shade(kWood, -0.3f));
}
