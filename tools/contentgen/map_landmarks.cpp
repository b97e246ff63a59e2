/*
 * Draws the landmarks of the episode map, each fitted to the box it is given. A PropFrame turns
 * shares of that box into pixels, so the shapes grow with it. Most outlined shapes are first
 * collected in an InkDrawing and appear at its Draw, in the order they were added; plain fills go
 * straight to the image. Details such as eyes, highlights and mortar lines therefore have to come
 * after the Draw of the shape they lie on.
 */
#include "tools/contentgen/map_landmarks.h"

#include <cmath>

#include "tools/contentgen/prop_drawing.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr Colour kFox{222, 120, 52, 255};
constexpr Colour kReed{122, 150, 84, 255};
constexpr Colour kCattail{120, 82, 50, 255};
constexpr Colour kOak{92, 148, 88, 255};
constexpr Colour kDust{198, 184, 160, 255};

// A sail of the windmill: a lattice blade from the hub outwards.
std::vector<Point> Blade(Point hub, float angle, float length, float width)
{
    // Turns the blade's own axes by the angle: along runs out from the hub and across at right
    // angles to it. At angle 0 the blade reaches from 0.15 of the length to its end, and lies
    // wholly on one side of the line through the hub.
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const auto at = [&](float along, float across) {
        return Point{hub.x + c * along - s * across, hub.y + s * along + c * across};
    };
    return {at(length * 0.15f, 0), at(length, 0), at(length, width), at(length * 0.15f, width)};
}
} // namespace

void DrawWindmill(RgbaImage& image, const Box& area)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.94f, 0.32f, 0.05f);
    // The mill and its sails are separate drawings, so that the sails with their thinner outline
    // lie over the finished tower and roof.
    InkDrawing mill(f.Outline(), HouseStyle::kInk);
    mill.Polygon(f.Points({{0.32f, 0.95f}, {0.39f, 0.42f}, {0.61f, 0.42f}, {0.68f, 0.95f}}),
                 HouseStyle::kCream);
    mill.Polygon(f.Points({{0.35f, 0.44f}, {0.5f, 0.3f}, {0.65f, 0.44f}}), HouseStyle::kCoral);
    mill.RoundedBox({f.X(0.45f), f.Y(0.78f), f.area.w * 0.1f, f.area.h * 0.17f}, f.L(0.04f),
                    HouseStyle::kBark, Shade(HouseStyle::kBark, -0.25f));
    mill.Draw(image);
    // The hub sits at the top of the tower's walls, where the roof overlaps them.
    const Point hub = f.At(0.5f, 0.42f);
    InkDrawing sails(f.Outline() * 0.8f, HouseStyle::kInk);
    // The blades stand a quarter turn apart, starting at 36 degrees, so they form a tilted cross:
    // 36, 126, 216 and 306 degrees.
    for (int i = 0; i < 4; ++i)
        sails.Polygon(Blade(hub, kPi / 5 + static_cast<float>(i) * kPi / 2, f.L(0.44f), f.L(0.1f)),
                      Shade(HouseStyle::kSand, 0.2f));
    sails.Circle(hub.x, hub.y, f.L(0.04f), HouseStyle::kBark);
    sails.Draw(image);
}

void DrawHollowOak(RgbaImage& image, const Box& area)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.93f, 0.4f, 0.06f);
    InkDrawing oak(f.Outline(), HouseStyle::kInk);
    oak.Polygon(f.Points({{0.36f, 0.95f}, {0.42f, 0.5f}, {0.58f, 0.5f}, {0.64f, 0.95f}}),
                HouseStyle::kBark);
    // The crown is three overlapping circles added after the trunk, so they hide its top end.
    for (const auto& lobe : {Point{0.28f, 0.4f}, Point{0.72f, 0.4f}, Point{0.5f, 0.25f}})
        oak.Circle(f.X(lobe.x), f.Y(lobe.y), f.L(0.26f), kOak);
    oak.Draw(image);
    // The hollow lies on the trunk, and so must wait until the oak has been painted.
    FillEllipse(image, f.X(0.5f), f.Y(0.78f), f.area.w * 0.06f, f.area.h * 0.09f,
                HouseStyle::kDarkDoor);
    for (const auto& lobe : {Point{0.22f, 0.33f}, Point{0.45f, 0.17f}})
        FillCircle(image, f.X(lobe.x), f.Y(lobe.y), f.L(0.1f), WithAlpha(Shade(kOak, 0.3f), 140));
}

void DrawReeds(RgbaImage& image, const Box& area)
{
    const PropFrame f{area};
    // Height and lean come from sines of the index instead of random numbers, so the clump looks
    // the same each time and takes nothing from the map's random sequence.
    for (int i = 0; i < 7; ++i) {
        const float u = 0.1f + 0.8f * static_cast<float>(i) / 6;
        // The top lies between 0.15 and 0.35 of the box, and a smaller value means a taller reed.
        // The first has a sine of 0, so it stands upright at full height.
        const float top = 0.15f + 0.2f * std::fabs(std::sin(static_cast<float>(i) * 1.7f));
        const float lean = 0.06f * std::sin(static_cast<float>(i) * 2.3f);
        FillCapsule(image, f.X(u), f.Y(1.0f), f.X(u + lean), f.Y(top), f.L(0.025f), kReed);
        // Every second reed, four of the seven, carries a cattail. It is placed along the lean, so
        // that it stays on its stem.
        if (i % 2 == 0)
            FillCapsule(image, f.X(u + lean * 0.9f), f.Y(top + 0.05f), f.X(u + lean * 0.8f),
                        f.Y(top + 0.2f), f.L(0.05f), kCattail);
    }
}

void DrawFox(RgbaImage& image, const Box& area)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.92f, 0.38f, 0.07f);
    InkDrawing fox(f.Outline(), HouseStyle::kInk);
    // The tail goes first so that the body covers its root; the head comes last, over the body's
    // right end.
    fox.Capsule(f.At(0.22f, 0.7f), f.At(0.05f, 0.45f), f.L(0.12f), kFox);
    fox.Ellipse(f.X(0.45f), f.Y(0.68f), f.area.w * 0.24f, f.area.h * 0.16f, kFox);
    fox.Capsule(f.At(0.38f, 0.78f), f.At(0.38f, 0.92f), f.L(0.04f), HouseStyle::kDarkDoor);
    fox.Capsule(f.At(0.55f, 0.78f), f.At(0.55f, 0.92f), f.L(0.04f), HouseStyle::kDarkDoor);
    // The points at 0.66 and 0.84 across are the ears, with the dip between them at 0.74; the one
    // at 0.98 is the snout, so the fox looks to the right.
    fox.Polygon(f.Points({{0.6f, 0.62f},
                          {0.66f, 0.3f},
                          {0.74f, 0.44f},
                          {0.84f, 0.3f},
                          {0.9f, 0.62f},
                          {0.98f, 0.7f},
                          {0.75f, 0.74f}}),
                kFox);
    fox.Draw(image);
    // The pale tip sits at the tail's outer end and moves with it.
    FillCircle(image, f.X(0.06f), f.Y(0.44f), f.L(0.07f), HouseStyle::kCream);
    FillCircle(image, f.X(0.79f), f.Y(0.56f), f.L(0.03f), HouseStyle::kInk);
    FillEllipse(image, f.X(0.45f), f.Y(0.74f), f.area.w * 0.12f, f.area.h * 0.06f,
                WithAlpha(HouseStyle::kCream, 200));
}

void DrawGateTower(RgbaImage& image, const Box& area)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.95f, 0.5f, 0.05f);
    InkDrawing tower(f.Outline(), HouseStyle::kInk);
    // The body starts at 0.2 while the battlements reach down to 0.22, so no gap shows between
    // them.
    tower.RoundedBox({f.X(0.1f), f.Y(0.2f), f.area.w * 0.8f, f.area.h * 0.75f}, f.L(0.03f),
                     HouseStyle::kStone, Shade(HouseStyle::kStone, -0.25f));
    // The three blocks start at 0.04, 0.38 and 0.72 and are 0.24 wide, which leaves gaps of 0.1
    // and equal margins at both sides.
    for (int i = 0; i < 3; ++i)
        tower.RoundedBox({f.X(0.04f + 0.34f * static_cast<float>(i)), f.Y(0.05f), f.area.w * 0.24f,
                          f.area.h * 0.17f},
                         f.L(0.02f), Shade(HouseStyle::kStone, 0.1f), HouseStyle::kStone);
    tower.RoundedBox({f.X(0.38f), f.Y(0.38f), f.area.w * 0.24f, f.area.h * 0.16f}, f.L(0.1f),
                     HouseStyle::kDarkDoor, HouseStyle::kDarkDoor);
    tower.Draw(image);
    // Gives three joints, at 0.62, 0.74 and 0.86; the next step, 0.98, is past the limit.
    for (float v = 0.62f; v < 0.92f; v += 0.12f)
        FillCapsule(image, f.X(0.14f), f.Y(v), f.X(0.86f), f.Y(v), f.L(0.012f),
                    Shade(HouseStyle::kStone, -0.35f));
}

// Lays rows of two stones, with the joint and the ends shifted in every other row as in real
// masonry.
void DrawWallRun(RgbaImage& image, const Box& area)
{
    const PropFrame f{area};
    const float rowHeight = 22.0f;
    // Rows are about 22 high, then stretched to fill the run exactly: a height of 100 gives 4 rows
    // of 25. At least one row is kept, which also prevents a division by zero for a very short
    // run.
    const int rows = std::max(1, static_cast<int>(area.h / rowHeight));
    const float h = area.h / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row) {
        InkDrawing blocks(f.Outline() * 0.6f, HouseStyle::kInk);
        const float y = area.y + h * static_cast<float>(row);
        // Even rows start at the left edge and stop 0.08 short of the right one; odd rows do the
        // reverse. The joint moves from 0.45 to 0.55, so joints never line up from one row to the
        // next.
        const bool offset = row % 2 == 1;
        const float left = offset ? area.x + area.w * 0.08f : area.x;
        const float split = area.x + area.w * (offset ? 0.55f : 0.45f);
        // Each stone stops 1 short of the joint, leaving a gap of 2 between them.
        blocks.RoundedBox({left, y, split - left - 1, h - 1}, h * 0.25f,
                          Shade(HouseStyle::kStone, 0.08f), Shade(HouseStyle::kStone, -0.12f));
        blocks.RoundedBox(
            {split + 1, y, area.x + area.w - split - 1 - (offset ? 0 : area.w * 0.08f), h - 1},
            h * 0.25f, Shade(HouseStyle::kStone, 0.02f), Shade(HouseStyle::kStone, -0.18f));
        blocks.Draw(image);
    }
}

void DrawField(RgbaImage& image, const Box& area, Colour crop)
{
    const PropFrame f{area};
    // The soil is a darker tone of the crop's own colour, so one colour sets the whole field.
    FillRoundedBox(image, area, f.L(0.1f), Shade(crop, -0.25f), Shade(crop, -0.3f));
    // Six rows of crop fit, from 0.15 to 0.85 down the field.
    for (float v = 0.15f; v < 0.9f; v += 0.14f)
        FillCapsule(image, f.X(0.08f), f.Y(v), f.X(0.92f), f.Y(v), f.L(0.05f), crop);
}

void DrawQuarryPit(RgbaImage& image, const Box& area)
{
    const PropFrame f{area};
    FillEllipse(image, f.X(0.5f), f.Y(0.52f), f.area.w * 0.5f, f.area.h * 0.48f,
                Shade(kDust, 0.1f));
    // The terraces shrink and darken towards the bottom of the pit, and each centre lies 0.04
    // lower than the last. They must go from large to small, or the outer one would cover the
    // rest.
    const float steps[] = {0.44f, 0.34f, 0.24f};
    for (int i = 0; i < 3; ++i) {
        const float k = steps[i];
        const Colour rock = Shade(HouseStyle::kStone, -0.1f * static_cast<float>(i + 1));
        FillEllipse(image, f.X(0.5f), f.Y(0.5f + 0.04f * static_cast<float>(i)), f.area.w * k,
                    f.area.h * k, Shade(rock, -0.2f));
        // The lighter floor is a little smaller and 0.03 lower than the dark ellipse under it. On
        // the first terrace the dark starts at 0.06 and the floor at about 0.13, so a wide dark
        // face shows at the back and only a thin rim in front.
        FillEllipse(image, f.X(0.5f), f.Y(0.53f + 0.04f * static_cast<float>(i)),
                    f.area.w * k * 0.95f, f.area.h * k * 0.9f, rock);
    }
}
