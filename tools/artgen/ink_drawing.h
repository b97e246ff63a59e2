#pragma once

#include <vector>

#include "tools/artgen/polygon.h"
#include "tools/artgen/shapes.h"

// A cartoon drawing: shapes filled in the order they were added, all of them
// inside one ink outline drawn round the whole group first. Shapes added
// without an outline (highlights, details) stay inside it.
class InkDrawing
{
public:
    InkDrawing(float outline, Colour ink) : m_outline(outline), m_ink(ink) {}

    void Circle(float cx, float cy, float radius, Colour colour, bool outlined = true);
    void Ellipse(float cx, float cy, float rx, float ry, Colour colour, bool outlined = true);
    void Capsule(Point from, Point to, float radius, Colour colour, bool outlined = true);
    void Polygon(std::vector<Point> points, Colour colour, bool outlined = true);
    // A rounded box with a gradient from top to bottom.
    void RoundedBox(const Box& box, float radius, Colour top, Colour bottom, bool outlined = true);

    void Draw(RgbaImage& image) const;

private:
    enum class Kind
    {
        Ellipse,
        Capsule,
        Polygon,
        RoundedBox,
    };
    struct Shape
    {
        Kind kind;
        bool outlined;
        Colour colour;
        Colour bottom;
        float a, b, c, d, radius;
        std::vector<Point> points;
    };

    void DrawShape(RgbaImage& image, const Shape& shape, float grow, bool ink) const;

    float m_outline;
    Colour m_ink;
    std::vector<Shape> m_shapes;
};
