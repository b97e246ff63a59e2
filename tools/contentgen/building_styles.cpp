// The buildings of an upgrade chain: a staked-out lot, a site under
// scaffolding, and the houses built on it, each a house shape with its own
// walls, roof and sign.
#include "tools/contentgen/picture_styles.h"
#include "tools/contentgen/prop_drawing.h"

namespace {
constexpr Colour kEarth{170, 128, 86, 255};
constexpr Colour kTiles{196, 96, 72, 255};
constexpr Colour kCanvas{236, 222, 190, 255};

// Lengths are fractions of the frame, with y running down. The houses below fill this by position,
// so adding or reordering fields means changing their lists as well.
struct HouseLook
{
    Colour wall;
    Colour roof;
    float left, right; // the walls' extent
    // Counted from the top of the frame, so a smaller value makes a taller roof. It must stay well
    // below 0.5, where the walls begin.
    float roofTop;     // height of the ridge
    bool chimney;
    // Chooses between the bright and the dark colours of door and windows.
    bool lit;
    bool logWalls;
    Colour sign; // a round sign over the door; alpha 0 for none
};

// Paints from back to front: shadow, then walls and roof, then the log and roof lines, then door,
// windows and sign. An InkDrawing gathers shapes and puts them on the image at Draw, while the
// Fill functions paint at once, so the place of the Draw calls decides what covers what.
void DrawHouse(RgbaImage& image, const PropFrame& f, const HouseLook& look)
{
    DrawGroundShadow(image, f, 0.5f, 0.9f, 0.46f, 0.08f);
    const float wallTop = 0.5f;
    InkDrawing house(f.Outline(), HouseStyle::kInk);
    if (look.chimney)
        house.RoundedBox(
            {f.X(look.right - 0.2f), f.Y(look.roofTop + 0.05f), f.area.w * 0.09f, f.area.h * 0.25f},
            f.L(0.01f), HouseStyle::kStone, Shade(HouseStyle::kStone, -0.2f));
    // The walls run from 0.5 down to 0.9, the ground line shared with the shadow and the door's
    // foot.
    house.RoundedBox({f.X(look.left), f.Y(wallTop), f.area.w * (look.right - look.left),
                      f.area.h * (0.9f - wallTop)},
                     f.L(0.02f), look.wall, Shade(look.wall, -0.15f));
    // The eaves reach 0.07 past the walls and 0.06 below their top, so no gap shows between them.
    // Walls from 0.14 to 0.86 get eaves from 0.07 to 0.93 and a ridge from 0.22 to 0.78.
    house.Polygon(f.Points({{look.left - 0.07f, wallTop + 0.06f},
                            {look.left + 0.08f, look.roofTop},
                            {look.right - 0.08f, look.roofTop},
                            {look.right + 0.07f, wallTop + 0.06f}}),
                  look.roof);
    house.Draw(image);
    // Painted straight onto the finished walls; before house.Draw they would be covered. The first
    // line is at 0.6, just under the eaves.
    if (look.logWalls)
        for (float v = wallTop + 0.1f; v < 0.88f; v += 0.07f)
            FillCapsule(image, f.X(look.left + 0.01f), f.Y(v), f.X(look.right - 0.01f), f.Y(v),
                        f.L(0.006f), Shade(look.wall, -0.35f));
    // The spacing is fixed, so a wider house gets more lines: walls from 0.14 to 0.86 give 12, and
    // from 0.2 to 0.8 give 10.
    for (float u = look.left + 0.03f; u < look.right - 0.02f; u += 0.06f)
        FillCapsule(image, f.X(u + 0.02f), f.Y(look.roofTop + 0.03f), f.X(u), f.Y(wallTop + 0.05f),
                    f.L(0.006f), Shade(look.roof, -0.22f));
    // A second drawing, so that door, windows and sign lie over the lines just painted.
    InkDrawing front(f.Outline(), HouseStyle::kInk);
    // The door is 0.14 wide around the middle, and the windows end 0.14 in from the walls' ends.
    // Walls narrower than 0.42 would make them overlap.
    const float mid = (look.left + look.right) / 2;
    front.RoundedBox({f.X(mid - 0.07f), f.Y(0.64f), f.area.w * 0.14f, f.area.h * 0.26f}, f.L(0.05f),
                     look.lit ? HouseStyle::kBark : HouseStyle::kDarkDoor,
                     Shade(look.lit ? HouseStyle::kBark : HouseStyle::kDarkDoor, -0.25f));
    for (const float u : {look.left + 0.09f, look.right - 0.09f})
        front.RoundedBox({f.X(u - 0.05f), f.Y(0.62f), f.area.w * 0.1f, f.area.h * 0.12f},
                         f.L(0.02f), look.lit ? HouseStyle::kLamp : HouseStyle::kDarkDoor,
                         look.lit ? HouseStyle::kAmber : HouseStyle::kDarkDoor);
    if (look.sign.a != 0)
        front.Circle(f.X(mid), f.Y(0.56f), f.L(0.06f), look.sign);
    front.Draw(image);
}
} // namespace

// A lot staked out for building: bare earth, four stakes and a string.
void DrawLot(RgbaImage& image, const Box& area, const StyleInput&)
{
    const PropFrame f{area};
    // The wide dark patch comes first, so that the smaller, lighter one shows on top of it.
    FillEllipse(image, f.X(0.5f), f.Y(0.68f), area.w * 0.46f, area.h * 0.26f,
                WithAlpha(kEarth, 200));
    FillEllipse(image, f.X(0.46f), f.Y(0.64f), area.w * 0.3f, area.h * 0.14f,
                WithAlpha(Shade(kEarth, 0.15f), 160));
    // Listed in order around the lot (left, back, right, front), because the string joins
    // neighbours in this list.
    const Point stakes[] = {{0.14f, 0.6f}, {0.5f, 0.44f}, {0.86f, 0.6f}, {0.5f, 0.9f}};
    for (int i = 0; i < 4; ++i) {
        const Point a = f.At(stakes[i].x, stakes[i].y);
        // The remainder leads from the last stake back to the first and closes the loop.
        const Point b = f.At(stakes[(i + 1) % 4].x, stakes[(i + 1) % 4].y);
        // The string hangs 0.1 above the stakes' feet, a little under their tops at 0.14.
        FillCapsule(image, a.x, a.y - f.L(0.1f), b.x, b.y - f.L(0.1f), f.L(0.008f),
                    HouseStyle::kCream);
    }
    // The stakes follow in a loop of their own, after the whole string, so that they cover its
    // joints.
    for (const Point& s : stakes) {
        InkDrawing stake(f.Outline() * 0.8f, HouseStyle::kInk);
        stake.Capsule(f.At(s.x, s.y), {f.X(s.x), f.Y(s.y) - f.L(0.14f)}, f.L(0.025f),
                      HouseStyle::kBark);
        stake.Draw(image);
    }
}

// A site under work: a timber frame on the lot, planks stacked beside it.
void DrawSite(RgbaImage& image, const Box& area, const StyleInput& input)
{
    // Reuses the lot as its ground, so a change to DrawLot shows here too.
    DrawLot(image, area, input);
    const PropFrame f{area};
    // Posts, beam, rafters and brace share one drawing and reach the image together.
    InkDrawing frame(f.Outline(), HouseStyle::kInk);
    const Colour timber = Shade(HouseStyle::kBark, 0.25f);
    for (const float u : {0.24f, 0.5f, 0.76f})
        frame.Capsule(f.At(u, 0.8f), f.At(u, 0.36f), f.L(0.025f), timber);
    frame.Capsule(f.At(0.2f, 0.38f), f.At(0.8f, 0.38f), f.L(0.025f), timber);
    // The two rafters meet at (0.5, 0.14) and start at the beam's height over the outer posts;
    // moving the beam means moving them too.
    frame.Capsule(f.At(0.24f, 0.38f), f.At(0.5f, 0.14f), f.L(0.022f), timber);
    frame.Capsule(f.At(0.76f, 0.38f), f.At(0.5f, 0.14f), f.L(0.022f), timber);
    frame.Capsule(f.At(0.24f, 0.78f), f.At(0.5f, 0.4f), f.L(0.015f), timber);
    frame.Draw(image);
    InkDrawing planks(f.Outline(), HouseStyle::kInk);
    // Stacks upwards without gaps: the planks are 0.05 high, with tops at 0.8, 0.75 and 0.7.
    for (int i = 0; i < 3; ++i)
        planks.RoundedBox({f.X(0.66f), f.Y(0.8f - i * 0.05f), area.w * 0.28f, area.h * 0.05f},
                          f.L(0.01f), Shade(HouseStyle::kSand, -0.1f), HouseStyle::kBark);
    // Drawn after the frame, so the stack stands in front of the right post at 0.76.
    planks.Draw(image);
}

// The first workers' house: a canvas tent.
void DrawTent(RgbaImage& image, const Box& area, const StyleInput&)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.9f, 0.44f, 0.08f);
    InkDrawing tent(f.Outline(), HouseStyle::kInk);
    tent.Polygon(f.Points({{0.08f, 0.9f}, {0.5f, 0.18f}, {0.92f, 0.9f}}), kCanvas);
    tent.Capsule(f.At(0.5f, 0.18f), f.At(0.5f, 0.08f), f.L(0.015f), HouseStyle::kBark);
    tent.Draw(image);
    // A thin layer of ink darkens the right side of the canvas. It has to follow tent.Draw, and
    // its inner corner at 0.6 meets the door's right foot.
    FillPolygon(image, f.Points({{0.5f, 0.2f}, {0.92f, 0.9f}, {0.6f, 0.9f}}),
                WithAlpha(HouseStyle::kInk, 40));
    // A separate drawing after the shading, so the opening keeps its full colour.
    InkDrawing door(f.Outline(), HouseStyle::kInk);
    door.Polygon(f.Points({{0.4f, 0.9f}, {0.5f, 0.52f}, {0.6f, 0.9f}}), HouseStyle::kDarkDoor);
    door.Draw(image);
    // The flag's straight side runs down the pole from its top at 0.08 to 0.16. It is filled
    // directly and so gets no ink outline.
    FillPolygon(image, f.Points({{0.5f, 0.08f}, {0.66f, 0.12f}, {0.5f, 0.16f}}),
                HouseStyle::kCoral);
}

void DrawCottage(RgbaImage& image, const Box& area, const StyleInput&)
{
    // The values follow HouseLook's order: wall, roof, left, right, ridge, chimney, lit, log
    // walls, sign. The sign's alpha of 0 leaves it out.
    DrawHouse(image, PropFrame{area},
              {HouseStyle::kCream, kTiles, 0.14f, 0.86f, 0.12f, true, true, false, {0, 0, 0, 0}});
}

void DrawGranary(RgbaImage& image, const Box& area, const StyleInput&)
{
    // With its ridge at 0.06 this is the tallest of the houses here.
    DrawHouse(image, PropFrame{area},
              {HouseStyle::kSand, HouseStyle::kThatch, 0.2f, 0.8f, 0.06f, false, true, false,
               HouseStyle::kCoral});
}

void DrawSawmill(RgbaImage& image, const Box& area, const StyleInput&)
{
    const PropFrame f{area};
    // The walls stop at 0.72 to leave room on the right for the blade, centred at 0.84.
    DrawHouse(image, f,
              {Shade(HouseStyle::kBark, 0.35f),
               Shade(HouseStyle::kBark, -0.1f),
               0.1f,
               0.72f,
               0.2f,
               false,
               true,
               true,
               {0, 0, 0, 0}});
    // The round saw blade by the wall.
    InkDrawing saw(f.Outline(), HouseStyle::kInk);
    saw.Circle(f.X(0.84f), f.Y(0.72f), f.L(0.13f), HouseStyle::kGrey);
    saw.Draw(image);
    // The hub comes after saw.Draw, or the blade would cover it.
    FillCircle(image, f.X(0.84f), f.Y(0.72f), f.L(0.04f), HouseStyle::kInk);
    // The cut wood is painted last, in front of the blade's lower part.
    DrawCutWood(image, f.X(0.86f), f.Y(0.9f), f.L(0.06f), f.L(0.04f), f.Outline() * 0.7f);
}

void DrawMint(RgbaImage& image, const Box& area, const StyleInput&)
{
    DrawHouse(image, PropFrame{area},
              {HouseStyle::kStone, Shade(HouseStyle::kTeal, -0.1f), 0.14f, 0.86f, 0.14f, true, true,
               false, HouseStyle::kAmber});
}

// The special worker's lodge; empty, its door and windows are dark.
void DrawLodge(RgbaImage& image, const Box& area, const StyleInput&)
{
    DrawHouse(image, PropFrame{area},
              {Shade(HouseStyle::kBark, 0.3f), HouseStyle::kLeaf, 0.12f, 0.88f, 0.16f, true, true,
               true, HouseStyle::kCoral});
}

void DrawLodgeEmpty(RgbaImage& image, const Box& area, const StyleInput&)
{
    // Matches DrawLodge except for the chimney and the lit flag. Keep the other values equal in
    // both, or the house will shift when one picture replaces the other.
    DrawHouse(image, PropFrame{area},
              {Shade(HouseStyle::kBark, 0.3f), HouseStyle::kLeaf, 0.12f, 0.88f, 0.16f, false, false,
               true, HouseStyle::kCoral});
}
