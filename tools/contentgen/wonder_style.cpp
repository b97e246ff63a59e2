// The episode's wonder, a great tower growing course by course: the
// picture's "progress" (0-1) is how much of it stands; a finished tower has
// its roof and banner, an unfinished one scaffolding round its top.
#include <algorithm>
#include <cmath>

#include "tools/contentgen/picture_styles.h"
#include "tools/contentgen/prop_drawing.h"

namespace {
// Paints a tower from the ground up, in a number of courses worked out from the progress value.
// The wall is one polygon, its joints and windows are painted over it course by course, and the
// course count then selects roof or scaffold. Positions are fractions of the picture turned into
// pixels by PropFrame, with v growing downwards, so a higher point has a smaller v.
constexpr int kCourses = 10;
constexpr float kFoot = 0.93f;
constexpr float kTop = 0.36f; // where the last course ends

void DrawScaffold(RgbaImage& image, const PropFrame& f, float left, float right, float top)
{
    const float outline = f.Outline() * 0.7f;
    InkDrawing poles(outline, HouseStyle::kInk);
    for (const float u : {left - 0.05f, right + 0.05f})
        poles.Capsule(f.At(u, kFoot - 0.05f), f.At(u, top - 0.1f), f.L(0.014f), HouseStyle::kWood);
    poles.Capsule(f.At(left - 0.08f, top - 0.04f), f.At(right + 0.08f, top - 0.04f), f.L(0.012f),
                  HouseStyle::kWood);
    poles.Draw(image);
    // A rope and a stone hanging from the top bar.
    const float hang = std::min(top + 0.12f, kFoot - 0.12f);
    // The stone hangs 0.12 below the wall's top, but its upper edge goes no lower than 0.81. The
    // limit matters for one to three courses: with one, top is 0.846 and the stone would start at
    // 0.966, below the foot at 0.93.
    FillCapsule(image, f.X(right + 0.02f), f.Y(top - 0.04f), f.X(right + 0.02f), f.Y(hang),
                f.L(0.005f), HouseStyle::kBark);
    InkDrawing block(outline, HouseStyle::kInk);
    block.RoundedBox({f.X(right - 0.02f), f.Y(hang), f.area.w * 0.08f, f.area.h * 0.05f},
                     f.L(0.01f), HouseStyle::kStone, Shade(HouseStyle::kStone, -0.2f));
    block.Draw(image);
}

void DrawRoof(RgbaImage& image, const PropFrame& f, float left, float right, float top)
{
    InkDrawing roof(f.Outline(), HouseStyle::kInk);
    const float mid = (left + right) / 2;
    // The pole starts at top - 0.2, under the roof's tip at top - 0.22, so no gap shows. On the
    // full tower, with top at 0.36, it ends at 0.04, still inside the picture.
    roof.Capsule(f.At(mid, top - 0.2f), f.At(mid, top - 0.32f), f.L(0.01f), HouseStyle::kBark);
    roof.Polygon(f.Points({{mid, top - 0.32f}, {mid + 0.14f, top - 0.29f}, {mid, top - 0.25f}}),
                 HouseStyle::kAmber);
    roof.Polygon(
        f.Points({{left - 0.05f, top + 0.01f}, {mid, top - 0.22f}, {right + 0.05f, top + 0.01f}}),
        HouseStyle::kCoral);
    roof.Draw(image);
}
} // namespace

void DrawWonderTower(RgbaImage& image, const Box& area, const StyleInput& input)
{
    const PropFrame f{area};
    // Rounds to the nearest course and clamps to 0-10. Progress 0.44 gives 4 courses, 0.04 gives
    // none, and 0.96 gives all ten, so the roof appears before progress reaches 1.
    const int built =
        std::clamp(static_cast<int>(std::lround(input.progress * kCourses)), 0, kCourses);
    DrawGroundShadow(image, f, 0.5f, kFoot, 0.36f, 0.05f);
    InkDrawing base(f.Outline(), HouseStyle::kInk);
    base.Ellipse(f.X(0.5f), f.Y(kFoot - 0.02f), f.area.w * 0.3f, f.area.h * 0.05f,
                 Shade(HouseStyle::kStone, -0.15f));
    base.Draw(image);
    if (built == 0)
        return;
    // One wall that narrows towards the top, up to the last course laid.
    const float courseHeight = (kFoot - 0.03f - kTop) / kCourses;
    const float bottom = kFoot - 0.03f;
    // One course is 0.054 high, so four end at 0.684 and ten reach kTop at 0.36.
    const float top = bottom - courseHeight * static_cast<float>(built);
    // Half the wall's width: 0.15 at kTop, growing evenly to 0.21 at kFoot. The wall and its
    // joints both use it, so they keep to the same slope.
    const auto halfAt = [](float v) { return 0.15f + 0.06f * (v - kTop) / (kFoot - kTop); };
    const float left = 0.5f - halfAt(top);
    const float right = 0.5f + halfAt(top);
    const Colour stone = HouseStyle::kSand;
    InkDrawing wall(f.Outline(), HouseStyle::kInk);
    wall.Polygon(f.Points({{0.5f - halfAt(bottom), bottom},
                           {left, top},
                           {right, top},
                           {0.5f + halfAt(bottom), bottom}}),
                 stone);
    wall.Draw(image);
    // Courses of blocks, every other one offset; a window every third.
    const Colour joint = Shade(stone, -0.3f);
    for (int i = 0; i < built; ++i) {
        const float y0 = bottom - courseHeight * static_cast<float>(i);
        const float y1 = y0 - courseHeight;
        const float half = halfAt(y1);
        if (i > 0)
            FillCapsule(image, f.X(0.5f - halfAt(y0)), f.Y(y0), f.X(0.5f + halfAt(y0)), f.Y(y0),
                        f.L(0.004f), joint);
        const float shift = i % 2 == 0 ? 0.0f : half / 2;
        // Even courses start at -half / 2 and get two joints, a quarter and three quarters of the
        // way across; odd ones start at 0 and get one in the middle. Here half is measured at the
        // course's narrower upper edge, which keeps the joints inside the wall.
        for (float u = -half + shift + half / 2; u < half; u += half)
            FillCapsule(image, f.X(0.5f + u), f.Y(y0), f.X(0.5f + u), f.Y(y1), f.L(0.004f), joint);
        // Courses 1, 4 and 7, counted from 0, get a window. It is painted after the joints so that
        // it covers a middle one.
        if (i % 3 == 1)
            FillCapsule(image, f.X(0.5f), f.Y(y0 - courseHeight * 0.3f), f.X(0.5f),
                        f.Y(y1 + courseHeight * 0.1f), f.L(0.018f), HouseStyle::kDarkDoor);
    }
    FillRoundedBox(
        image,
        {f.X(0.5f - halfAt(bottom) + 0.03f), f.Y(top), f.area.w * 0.03f, f.area.h * (bottom - top)},
        0, WithAlpha(HouseStyle::kCream, 110), WithAlpha(HouseStyle::kCream, 60));
    if (built == kCourses)
        DrawRoof(image, f, left, right, top);
    else
        DrawScaffold(image, f, left, right, top);
}
