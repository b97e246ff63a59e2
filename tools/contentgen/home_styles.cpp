// The workers' home: a round thatched hut; empty, its door stands open and
// the window is dark.
#include "tools/contentgen/picture_styles.h"
#include "tools/contentgen/prop_drawing.h"

namespace {

// Paints in three passes, because shapes given to an InkDrawing reach the image only at its Draw:
// the body and roof, the straw and rim on top, then the door and windows.
void DrawHut(RgbaImage& image, const Box& area, bool empty)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.9f, 0.44f, 0.08f);
    InkDrawing hut(f.Outline(), HouseStyle::kInk);
    hut.RoundedBox({f.X(0.17f), f.Y(0.46f), area.w * 0.66f, area.h * 0.45f}, f.L(0.06f),
                   HouseStyle::kCream, HouseStyle::kSand);
    hut.Polygon(f.Points({{0.05f, 0.56f},
                          {0.3f, 0.2f},
                          {0.5f, 0.07f},
                          {0.7f, 0.2f},
                          {0.95f, 0.56f},
                          {0.5f, 0.62f}}),
                HouseStyle::kThatch);
    hut.Draw(image);
    // Straw lines and the thatch's shaded rim.
    for (int i = 1; i < 6; ++i) {
        // The five lines end at 0.24, 0.37, 0.5, 0.63 and 0.76 across. Their upper ends keep a
        // quarter of that distance from the middle, so they fan out from the top.
        const float u = 0.5f + (static_cast<float>(i) - 3) * 0.13f;
        FillCapsule(image, f.X(0.5f + (u - 0.5f) * 0.25f), f.Y(0.14f), f.X(u), f.Y(0.57f),
                    f.L(0.008f), Shade(HouseStyle::kThatch, -0.2f));
    }
    FillPolygon(image, f.Points({{0.07f, 0.55f}, {0.5f, 0.61f}, {0.93f, 0.55f}, {0.5f, 0.66f}}),
                WithAlpha(HouseStyle::kInk, 60));

    InkDrawing front(f.Outline(), HouseStyle::kInk);
    // The door ends at 0.91, level with the wall's foot, and its corner radius is half its width,
    // which rounds the top fully.
    const Box door{f.X(0.41f), f.Y(0.64f), area.w * 0.18f, area.h * 0.27f};
    if (empty)
        front.RoundedBox(door, area.w * 0.09f, HouseStyle::kDarkDoor,
                         Shade(HouseStyle::kDarkDoor, -0.3f));
    else
        front.RoundedBox(door, area.w * 0.09f, HouseStyle::kBark, Shade(HouseStyle::kBark, -0.2f));
    // The windows mirror each other about the middle, at 0.28 and 0.72; the glow below repeats
    // these places and must move with them.
    front.Circle(f.X(0.72f), f.Y(0.7f), f.L(0.065f),
                 empty ? HouseStyle::kDarkDoor : HouseStyle::kLamp);
    front.Circle(f.X(0.28f), f.Y(0.7f), f.L(0.065f),
                 empty ? HouseStyle::kDarkDoor : HouseStyle::kLamp);
    front.Draw(image);
    // The glow is a faint ring that starts at the window's own radius, so the pane keeps its full
    // colour.
    if (!empty) {
        FillCircle(image, f.X(0.55f), f.Y(0.78f), f.L(0.015f), HouseStyle::kAmber);
        for (const float u : {0.28f, 0.72f})
            FillRing(image, f.X(u), f.Y(0.7f), f.L(0.065f), f.L(0.11f),
                     WithAlpha(HouseStyle::kAmber, 50));
    } else {
        // The door, folded open against the wall.
        InkDrawing open(f.Outline(), HouseStyle::kInk);
        // The open leaf is hinged at 0.59, the door's right edge.
        open.Polygon(f.Points({{0.59f, 0.66f}, {0.65f, 0.68f}, {0.65f, 0.9f}, {0.59f, 0.91f}}),
                     HouseStyle::kBark);
        open.Draw(image);
    }
}
} // namespace

// The styles' signature has no room for a flag, so each state of the hut gets its own function.
void DrawHome(RgbaImage& image, const Box& area, const StyleInput&)
{
    DrawHut(image, area, false);
}

void DrawHomeEmpty(RgbaImage& image, const Box& area, const StyleInput&)
{
    DrawHut(image, area, true);
}
