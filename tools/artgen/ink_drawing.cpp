/*
 * Collects shapes and paints them in Draw, which goes through the list twice: ink first, enlarged
 * by the outline width, then the colours on top. The add methods store their numbers in the shared
 * fields a to d and radius, whose meaning depends on the kind, and DrawShape reads them back the
 * same way.
 */
#include "tools/artgen/ink_drawing.h"

#include <utility>

void InkDrawing::Circle(float cx, float cy, float radius, Colour colour, bool outlined)
{
    Ellipse(cx, cy, radius, radius, colour, outlined);
}

void InkDrawing::Ellipse(float cx, float cy, float rx, float ry, Colour colour, bool outlined)
{
    m_shapes.push_back({Kind::Ellipse, outlined, colour, colour, cx, cy, rx, ry, 0, {}});
}

void InkDrawing::Capsule(Point from, Point to, float radius, Colour colour, bool outlined)
{
    m_shapes.push_back(
        {Kind::Capsule, outlined, colour, colour, from.x, from.y, to.x, to.y, radius, {}});
}

void InkDrawing::Polygon(std::vector<Point> points, Colour colour, bool outlined)
{
    m_shapes.push_back({Kind::Polygon, outlined, colour, colour, 0, 0, 0, 0, 0, std::move(points)});
}

void InkDrawing::RoundedBox(const Box& box, float radius, Colour top, Colour bottom, bool outlined)
{
    m_shapes.push_back(
        {Kind::RoundedBox, outlined, top, bottom, box.x, box.y, box.w, box.h, radius, {}});
}

void InkDrawing::DrawShape(RgbaImage& image, const Shape& shape, float grow, bool ink) const
{
    const Colour colour = ink ? m_ink : shape.colour;
    switch (shape.kind) {
    case Kind::Ellipse:
        FillEllipse(image, shape.a, shape.b, shape.c + grow, shape.d + grow, colour);
        break;
    case Kind::Capsule:
        FillCapsule(image, shape.a, shape.b, shape.c, shape.d, shape.radius + grow, colour);
        break;
    case Kind::Polygon:
        // A stroke reaches half its width to either side of the edge, so an outline of 3 needs a
        // width of 6. The fill then inks the inside.
        if (ink)
            StrokePolygon(image, shape.points, grow * 2, colour);
        FillPolygon(image, shape.points, colour);
        break;
    case Kind::RoundedBox:
        // The box moves out by grow on all four sides, hence twice grow in the size, and the
        // larger radius keeps the corner outline even.
        FillRoundedBox(image,
                       {shape.a - grow, shape.b - grow, shape.c + grow * 2, shape.d + grow * 2},
                       shape.radius + grow, colour, ink ? m_ink : shape.bottom);
        break;
    }
}

void InkDrawing::Draw(RgbaImage& image) const
{
    // All ink goes down before any colour; shape by shape, a later outline would cut across
    // earlier fills.
    for (const Shape& shape : m_shapes)
        if (shape.outlined && m_outline > 0)
            DrawShape(image, shape, m_outline, true);
    for (const Shape& shape : m_shapes)
        DrawShape(image, shape, 0, false);
}
