// Gold and stone: a rock with gold in its seams (bare when mined out) and a
// boulder.
#include "tools/contentgen/picture_styles.h"
#include "tools/contentgen/prop_drawing.h"

namespace {
// The base grey of the rock pile and the boulder; the second rock, the holes and the crack are
// darker shades of it, so one change here recolours them together.
constexpr Colour kRock{150, 146, 158, 255};
constexpr Colour kGold{246, 196, 45, 255};

// Shared by the full and the mined-out vein, so the rock stays the same when one picture replaces
// the other. What tells them apart is painted on top by the callers.
void DrawRockPile(RgbaImage& image, const PropFrame& f)
{
    DrawGroundShadow(image, f, 0.5f, 0.88f, 0.46f, 0.1f);
    InkDrawing rocks(f.Outline(), HouseStyle::kInk);
    rocks.Polygon(f.Points({{0.08f, 0.86f},
                            {0.14f, 0.5f},
                            {0.36f, 0.3f},
                            {0.58f, 0.34f},
                            {0.66f, 0.6f},
                            {0.6f, 0.88f}}),
                  kRock);
    // The right rock starts at u = 0.48 while the left one reaches 0.66, so they overlap into one
    // pile. The darker shade keeps them distinct.
    rocks.Polygon(
        f.Points({{0.48f, 0.9f}, {0.56f, 0.52f}, {0.76f, 0.42f}, {0.92f, 0.6f}, {0.94f, 0.88f}}),
        Shade(kRock, -0.1f));
    // Must come before the facets, which are translucent and let the rock colour show through.
    rocks.Draw(image);
    // Lit facets.
    FillPolygon(image, f.Points({{0.16f, 0.52f}, {0.36f, 0.33f}, {0.5f, 0.38f}, {0.3f, 0.56f}}),
                WithAlpha(HouseStyle::kCream, 90));
    // Weaker than the light on the left rock (70 against 90), in keeping with the darker stone.
    FillPolygon(image, f.Points({{0.58f, 0.54f}, {0.76f, 0.45f}, {0.84f, 0.55f}, {0.66f, 0.6f}}),
                WithAlpha(HouseStyle::kCream, 70));
}
} // namespace

void DrawGoldVein(RgbaImage& image, const Box& area, const StyleInput&)
{
    const PropFrame f{area};
    DrawRockPile(image, f);
    // The first three spots are repeated as holes in DrawGoldVeinEmpty. Move them in both places,
    // or the holes will no longer be where the gold was.
    const Point nuggets[] = {
        {0.3f, 0.62f}, {0.44f, 0.46f}, {0.74f, 0.66f}, {0.2f, 0.76f}, {0.52f, 0.74f}};
    for (const Point& n : nuggets) {
        // A thinner line than the rock's suits the small nuggets, and one drawing for each puts
        // its ink over the rock already painted.
        InkDrawing nugget(f.Outline() * 0.7f, HouseStyle::kInk);
        // One uneven five-cornered shape is shifted to each spot. For (0.3, 0.62) it spans u from
        // 0.24 to 0.36 and v from 0.56 to 0.67.
        nugget.Polygon(f.Points({{n.x - 0.06f, n.y},
                                 {n.x - 0.02f, n.y - 0.06f},
                                 {n.x + 0.05f, n.y - 0.04f},
                                 {n.x + 0.06f, n.y + 0.03f},
                                 {n.x, n.y + 0.05f}}),
                       kGold);
        nugget.Draw(image);
        FillCircle(image, f.X(n.x - 0.015f), f.Y(n.y - 0.02f), f.L(0.018f), HouseStyle::kCream);
    }
}

void DrawGoldVeinEmpty(RgbaImage& image, const Box& area, const StyleInput&)
{
    const PropFrame f{area};
    DrawRockPile(image, f);
    // Dark hollows at three of the five nugget spots, with no ink outline, so that they read as
    // dents in the stone.
    for (const Point& n : {Point{0.3f, 0.62f}, Point{0.44f, 0.46f}, Point{0.74f, 0.66f}})
        FillEllipse(image, f.X(n.x), f.Y(n.y), area.w * 0.05f, area.h * 0.035f,
                    Shade(kRock, -0.45f));
}

void DrawBoulder(RgbaImage& image, const Box& area, const StyleInput&)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.88f, 0.48f, 0.11f);
    InkDrawing boulder(f.Outline(), HouseStyle::kInk);
    // Fills nearly the whole area, from 0.06 to 0.96 across, so the boulder looks bulkier than the
    // rock pile, whose top is at 0.3 instead of 0.12.
    boulder.Polygon(f.Points({{0.06f, 0.84f},
                              {0.1f, 0.42f},
                              {0.3f, 0.16f},
                              {0.62f, 0.12f},
                              {0.88f, 0.3f},
                              {0.96f, 0.66f},
                              {0.86f, 0.9f},
                              {0.3f, 0.94f}}),
                    Shade(kRock, -0.05f));
    boulder.Draw(image);
    // Cream over the upper left and thin ink over the lower right model the light. Both are
    // translucent, so they tint the stone without replacing its colour.
    FillPolygon(
        image,
        f.Points({{0.14f, 0.44f}, {0.32f, 0.2f}, {0.6f, 0.17f}, {0.5f, 0.36f}, {0.24f, 0.52f}}),
        WithAlpha(HouseStyle::kCream, 80));
    FillPolygon(image, f.Points({{0.5f, 0.88f}, {0.9f, 0.64f}, {0.84f, 0.86f}}),
                WithAlpha(HouseStyle::kInk, 50));
    // Moss and a crack.
    FillEllipse(image, f.X(0.36f), f.Y(0.18f), area.w * 0.12f, area.h * 0.05f,
                WithAlpha(HouseStyle::kLeaf, 200));
    // The crack's width follows the smaller side, so it stays a thin line in a stretched area.
    FillCapsule(image, f.X(0.6f), f.Y(0.3f), f.X(0.66f), f.Y(0.52f), f.L(0.012f),
                Shade(kRock, -0.5f));
}
