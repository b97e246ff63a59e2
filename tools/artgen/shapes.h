#pragma once

#include "tools/artgen/colour.h"

// A rectangle in pixels, y down; edges may fall between pixels.
struct Box
{
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

// Anti-aliased shapes, composited over the image. Gradients run from the
// box's top edge to its bottom edge.
void FillRoundedBox(RgbaImage& image, const Box& box, float radius, Colour top, Colour bottom);
void StrokeRoundedBox(RgbaImage& image, const Box& box, float radius, float width, Colour colour);
void FillCircle(RgbaImage& image, float cx, float cy, float radius, Colour colour);
// The band between the two radii.
void FillRing(RgbaImage& image, float cx, float cy, float inner, float outer, Colour colour);
// An axis-aligned ellipse with radii rx and ry.
void FillEllipse(RgbaImage& image, float cx, float cy, float rx, float ry, Colour colour);
// A thick line from (x0, y0) to (x1, y1) with round ends, radius half its width.
void FillCapsule(RgbaImage& image, float x0, float y0, float x1, float y1, float radius,
                 Colour colour);

// Fills every column from the curve's y at the column's centre down to the
// image's bottom, with a gradient from `top` at the curve to `bottom` at
// the last row.
template <typename Curve>
void FillBelowCurve(RgbaImage& image, Curve edgeY, Colour top, Colour bottom);

void FillColumnBelow(RgbaImage& image, int x, float edgeY, Colour top, Colour bottom);

template <typename Curve>
void FillBelowCurve(RgbaImage& image, Curve edgeY, Colour top, Colour bottom)
{
    for (int x = 0; x < image.width; ++x)
        FillColumnBelow(image, x, edgeY(x + 0.5f), top, bottom);
}
