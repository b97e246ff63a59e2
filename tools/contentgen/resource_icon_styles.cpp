// The resources' small icons: a sprig of berries, a log and a gold nugget,
// each drawn to fill its cell.
#include "tools/contentgen/picture_styles.h"
#include "tools/contentgen/prop_drawing.h"

namespace {

// Kept apart from the bush's berry colour, which is a slightly lighter red.
constexpr Colour kBerry{200, 52, 70, 255};
constexpr Colour kGold{246, 190, 40, 255};

// Two crossed strokes centred at (u, v). The size is half an arm's length in unit coordinates, so
// the arms stretch with the area, while their thickness follows the smaller side.
void Sparkle(RgbaImage& image, const PropFrame& f, float u, float v, float size)
{
    const Colour shine = WithAlpha(HouseStyle::kCream, 230);
    FillCapsule(image, f.X(u - size), f.Y(v), f.X(u + size), f.Y(v), f.L(0.03f), shine);
    FillCapsule(image, f.X(u), f.Y(v - size), f.X(u), f.Y(v + size), f.L(0.03f), shine);
}

} // namespace

void DrawBerriesIcon(RgbaImage& image, const Box& area, const StyleInput&)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.88f, 0.34f, 0.08f);
    InkDrawing sprig(f.Outline(), HouseStyle::kInk);
    // The leaf and the berries share one drawing, so they are inked with the same line width and
    // painted by one Draw call.
    sprig.Ellipse(f.X(0.62f), f.Y(0.2f), f.L(0.2f), f.L(0.1f), HouseStyle::kLeaf);
    constexpr Point kBerries[] = {{0.32f, 0.46f}, {0.66f, 0.5f}, {0.48f, 0.72f}};
    // Neighbouring berries overlap: the first two centres are about 0.34 apart on a square cell,
    // less than two radii of 0.19, so they read as one cluster.
    for (const Point& at : kBerries)
        sprig.Circle(f.X(at.x), f.Y(at.y), f.L(0.19f), kBerry);
    sprig.Draw(image);
    // The stem runs from between the berries to the middle of the leaf. It is painted after Draw
    // so that the shapes do not hide it.
    FillCapsule(image, f.X(0.5f), f.Y(0.3f), f.X(0.62f), f.Y(0.2f), f.L(0.025f),
                Shade(HouseStyle::kLeaf, -0.4f));
    for (const Point& at : kBerries)
        FillCircle(image, f.X(at.x - 0.06f), f.Y(at.y - 0.06f), f.L(0.06f),
                   WithAlpha(HouseStyle::kCream, 170));
}

void DrawLogIcon(RgbaImage& image, const Box& area, const StyleInput&)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.84f, 0.4f, 0.08f);
    InkDrawing log(f.Outline(), HouseStyle::kInk);
    // The log is tilted, with its right end higher, to fill more of the cell than a level one
    // would.
    log.Capsule(f.At(0.27f, 0.62f), f.At(0.72f, 0.4f), f.L(0.18f), HouseStyle::kBark);
    log.Draw(image);
    // A faint light streak along the upper side, following roughly the same slope as the log.
    FillCapsule(image, f.X(0.28f), f.Y(0.55f), f.X(0.64f), f.Y(0.37f), f.L(0.04f),
                WithAlpha(HouseStyle::kCream, 60));
    // The face covers the right end of the log. Its vertical radius of 0.18 equals the log's, and
    // the narrower 0.13 makes it look turned away. Keep the two 0.18 values equal, or the face
    // will no longer fit the bark.
    DrawCutWood(image, f.X(0.74f), f.Y(0.4f), f.L(0.13f), f.L(0.18f), f.Outline());
}

void DrawGoldIcon(RgbaImage& image, const Box& area, const StyleInput&)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.86f, 0.38f, 0.08f);
    InkDrawing nugget(f.Outline(), HouseStyle::kInk);
    nugget.Polygon(f.Points({{0.14f, 0.7f},
                             {0.2f, 0.42f},
                             {0.42f, 0.24f},
                             {0.7f, 0.28f},
                             {0.88f, 0.52f},
                             {0.8f, 0.78f},
                             {0.44f, 0.84f}}),
                   kGold);
    nugget.Draw(image);
    // The shaded underside reuses the nugget's two lower right corners, (0.8, 0.78) and (0.44,
    // 0.84), so it has to follow if the outline is moved.
    FillPolygon(image, f.Points({{0.5f, 0.62f}, {0.86f, 0.54f}, {0.8f, 0.78f}, {0.44f, 0.84f}}),
                Shade(kGold, -0.25f));
    // The lit facet lies at the upper left, opposite the shaded one, which gives the flat shape
    // its volume.
    FillPolygon(image, f.Points({{0.24f, 0.46f}, {0.42f, 0.3f}, {0.5f, 0.4f}, {0.32f, 0.54f}}),
                Shade(kGold, 0.45f));
    // Comes last so that it lies over the gold. It spans u from 0.57 to 0.75.
    Sparkle(image, f, 0.66f, 0.4f, 0.09f);
}
