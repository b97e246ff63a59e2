// Food and wood: a berry bush (picked bare when empty), a pine, its stump
// and a pile of cut logs.
#include <cmath>

#include "tools/contentgen/picture_styles.h"
#include "tools/contentgen/prop_drawing.h"

namespace {
// This red is separate from the kBerry of the berry icon, which sits in another unnamed namespace,
// so a change here leaves the icon as it is.
constexpr Colour kBerry{214, 64, 86, 255};
// The starting leaf green of three pictures: used as it is for the full bush, mixed with sand for
// the picked one, and darkened a little for the crown of the foreground tree.
constexpr Colour kBushLeaf{96, 160, 96, 255};

// Both bush states come through here, so their outlines stay identical and the game can swap one
// picture for the other without a jump. Only the leaf colour and the last layer differ.
void DrawBushShape(RgbaImage& image, const PropFrame& f, Colour leaf, bool berries)
{
    DrawGroundShadow(image, f, 0.5f, 0.88f, 0.44f, 0.1f);
    InkDrawing bush(f.Outline(), HouseStyle::kInk);
    // Each row is centre u, centre v and radius. The radius scales with width and height
    // separately, so lobes stretch with the area: at 100 x 80 the third row gives a centre of (50,
    // 33.6) and radii of 30 and 25.2.
    const float lobes[][3] = {{0.27f, 0.62f, 0.23f},
                              {0.73f, 0.62f, 0.23f},
                              {0.5f, 0.42f, 0.3f},
                              {0.35f, 0.5f, 0.22f},
                              {0.65f, 0.5f, 0.22f}};
    for (const auto& lobe : lobes)
        bush.Ellipse(f.X(lobe[0]), f.Y(lobe[1]), f.area.w * lobe[2], f.area.h * lobe[2] * 1.05f,
                     leaf);
    // Fills the gaps under the lobes and gives the bush a broad foot. It ends at v = 0.86, just
    // above the shadow's centre at 0.88, so the bush seems to stand on the ground.
    bush.RoundedBox({f.X(0.14f), f.Y(0.6f), f.area.w * 0.72f, f.area.h * 0.26f}, f.L(0.12f), leaf,
                    Shade(leaf, -0.25f));
    // The shapes reach the image only here, so the translucent highlights have to follow; painted
    // earlier they would be covered.
    bush.Draw(image);
    // Light on the upper lobes.
    for (const auto& lobe : lobes)
        FillEllipse(image, f.X(lobe[0] - 0.05f), f.Y(lobe[1] - 0.08f), f.area.w * lobe[2] * 0.45f,
                    f.area.h * lobe[2] * 0.35f, WithAlpha(Shade(leaf, 0.35f), 120));
    if (!berries) {
        // Dark spots in a shade of the leaf stand in for the fruit, so the picked bush does not
        // look like a plain blob.
        for (const auto& spot : {Point{0.35f, 0.6f}, Point{0.62f, 0.45f}, Point{0.7f, 0.68f}})
            FillCircle(image, f.X(spot.x), f.Y(spot.y), f.L(0.025f), Shade(leaf, -0.35f));
        // Leaving here is what keeps the berries off the picked bush.
        return;
    }
    const Point spots[] = {{0.3f, 0.55f}, {0.45f, 0.35f}, {0.6f, 0.5f},  {0.72f, 0.66f},
                           {0.4f, 0.7f},  {0.55f, 0.75f}, {0.62f, 0.3f}, {0.25f, 0.72f}};
    for (const Point& spot : spots) {
        // Each berry is a drawing of its own with a thinner line. With a smaller side of 200 the
        // bush outline is 4.4 and the berry's 2.64.
        InkDrawing berry(f.Outline() * 0.6f, HouseStyle::kInk);
        berry.Circle(f.X(spot.x), f.Y(spot.y), f.L(0.055f), kBerry);
        berry.Draw(image);
        // The glint sits up and to the left. Its far edge is about 0.042 from the berry's centre,
        // within the radius of 0.055, so it does not spill over the outline.
        FillCircle(image, f.X(spot.x) - f.L(0.018f), f.Y(spot.y) - f.L(0.018f), f.L(0.016f),
                   HouseStyle::kCream);
    }
}

} // namespace

void DrawBush(RgbaImage& image, const Box& area, const StyleInput&)
{
    DrawBushShape(image, PropFrame{area}, kBushLeaf, true);
}

void DrawBushEmpty(RgbaImage& image, const Box& area, const StyleInput&)
{
    DrawBushShape(image, PropFrame{area}, Mix(kBushLeaf, HouseStyle::kSand, 0.4f), false);
}

void DrawPine(RgbaImage& image, const Box& area, const StyleInput&)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.93f, 0.36f, 0.05f);
    // Trunk and tiers share one drawing. The trunk starts at v = 0.7 while the lowest tier reaches
    // down to 0.78 at its corners, and this overlap keeps the two joined.
    InkDrawing tree(f.Outline(), HouseStyle::kInk);
    tree.RoundedBox({f.X(0.43f), f.Y(0.7f), area.w * 0.14f, area.h * 0.24f}, f.L(0.03f),
                    HouseStyle::kBark, Shade(HouseStyle::kBark, -0.25f));
    // Three tiers, the lowest widest.
    const float tiers[][3] = {{0.08f, 0.78f, 0.46f}, {0.16f, 0.56f, 0.28f}, {0.26f, 0.36f, 0.04f}};
    // A row holds the left edge, the base and the tip; the right edge is mirrored as 1 - left.
    // Each tip lies above the base of the tier over it (0.46 against 0.56), so no gap opens. The
    // tip also sets the mix of greens: 0.92, 0.56 and 0.08 from bottom to top.
    for (const auto& tier : tiers)
        tree.Polygon(f.Points({{tier[0], tier[1]},
                               {0.5f, tier[2]},
                               {1 - tier[0], tier[1]},
                               {0.5f, tier[1] + 0.04f}}),
                     Mix(HouseStyle::kPine, Shade(HouseStyle::kPine, 0.2f), tier[2] * 2));
    tree.Draw(image);
    // Darkens the right half of each tier, from the centre line outwards, as if lit from the left.
    // The polygons are pulled in from the edge to keep off most of the outline.
    for (const auto& tier : tiers)
        FillPolygon(image,
                    f.Points({{0.5f, tier[2] + 0.03f},
                              {1 - tier[0] - 0.05f, tier[1] - 0.01f},
                              {0.5f, tier[1] + 0.02f}}),
                    WithAlpha(Shade(HouseStyle::kPine, -0.35f), 110));
}

void DrawStump(RgbaImage& image, const Box& area, const StyleInput&)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.85f, 0.42f, 0.12f);
    InkDrawing stump(f.Outline(), HouseStyle::kInk);
    stump.Polygon(f.Points({{0.2f, 0.88f}, {0.28f, 0.4f}, {0.72f, 0.4f}, {0.8f, 0.88f}}),
                  HouseStyle::kBark);
    stump.Draw(image);
    // The half width of 0.22 matches the trunk's top edge, which runs from 0.28 to 0.72, so the
    // cut face closes it exactly. Change both together.
    DrawCutWood(image, f.X(0.5f), f.Y(0.4f), area.w * 0.22f, area.h * 0.11f, f.Outline());
}

void DrawLogs(RgbaImage& image, const Box& area, const StyleInput&)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.88f, 0.46f, 0.1f);
    // The thickness follows the height while the length follows the width, so a wide area gives
    // longer logs, not fatter ones.
    const float r = area.h * 0.17f;
    const Point logs[] = {{0.3f, 0.72f}, {0.62f, 0.72f}, {0.46f, 0.45f}};
    // The upper log comes last because it overlaps the lower two: the rows are 0.27 of the height
    // apart, less than a log's thickness of 0.34. Each log is finished before the next begins.
    for (const Point& log : logs) {
        InkDrawing bark(f.Outline(), HouseStyle::kInk);
        bark.Capsule({f.X(log.x) - area.w * 0.16f, f.Y(log.y)},
                     {f.X(log.x) + area.w * 0.16f, f.Y(log.y)}, r, HouseStyle::kBark);
        bark.Draw(image);
        DrawCutWood(image, f.X(log.x) + area.w * 0.16f, f.Y(log.y), r * 0.9f, r * 0.9f,
                    f.Outline() * 0.7f);
    }
}

// A broad tree for the foreground, which covers the workers walking behind
// it: a trunk and a crown of clustered lobes.
void DrawForegroundTree(RgbaImage& image, const Box& area, const StyleInput&)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.95f, 0.3f, 0.04f);
    const Colour crown = Shade(kBushLeaf, -0.1f);
    InkDrawing tree(f.Outline(), HouseStyle::kInk);
    tree.Polygon(f.Points({{0.42f, 0.96f}, {0.45f, 0.5f}, {0.55f, 0.5f}, {0.6f, 0.96f}}),
                 HouseStyle::kBark);
    // A side branch from the trunk that ends inside the crown, where the lobes hide its tip.
    tree.Capsule(f.At(0.5f, 0.62f), f.At(0.68f, 0.46f), f.L(0.03f), HouseStyle::kBark);
    const float lobes[][3] = {{0.5f, 0.28f, 0.26f}, {0.28f, 0.38f, 0.2f},  {0.72f, 0.36f, 0.22f},
                              {0.38f, 0.5f, 0.18f}, {0.64f, 0.52f, 0.17f}, {0.5f, 0.14f, 0.16f}};
    // Radii use the width alone, so the lobes stay round in a tall area, unlike those of the bush.
    for (const auto& lobe : lobes)
        tree.Circle(f.X(lobe[0]), f.Y(lobe[1]), area.w * lobe[2], crown);
    tree.Draw(image);
    for (const auto& lobe : lobes)
        FillCircle(image, f.X(lobe[0] - 0.05f), f.Y(lobe[1] - 0.03f), area.w * lobe[2] * 0.55f,
                   WithAlpha(Shade(crown, 0.3f), 110));
}
