// Obstacles that block a path: a fallen trunk and a dry-stone wall.
#include "tools/contentgen/picture_styles.h"
#include "tools/contentgen/prop_drawing.h"

void DrawFallenLog(RgbaImage& image, const Box& area, const StyleInput&)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.82f, 0.48f, 0.14f);
    // Outlined shapes are gathered here and put on the image by Draw; the highlight, bark lines
    // and leaf-coloured patch come after it so that they lie on top of the bark.
    InkDrawing log(f.Outline(), HouseStyle::kInk);
    // A broken branch stands up from the trunk.
    log.Capsule(f.At(0.34f, 0.5f), f.At(0.26f, 0.12f), f.L(0.06f), HouseStyle::kBark);
    log.Capsule(f.At(0.28f, 0.2f), f.At(0.16f, 0.1f), f.L(0.035f), HouseStyle::kBark);
    // The trunk's thickness follows the area's height, while its length follows the width, so a
    // wide, low area gives a long, thin log.
    log.Capsule(f.At(0.12f, 0.58f), f.At(0.84f, 0.58f), area.h * 0.22f, HouseStyle::kBark);
    log.Draw(image);
    FillCapsule(image, f.X(0.14f), f.Y(0.5f), f.X(0.8f), f.Y(0.5f), area.h * 0.06f,
                WithAlpha(HouseStyle::kCream, 50));
    // Three short bark lines, each leaning to the right by 0.05 of the width on its way down.
    for (const float u : {0.3f, 0.5f, 0.66f})
        FillCapsule(image, f.X(u), f.Y(0.48f), f.X(u + 0.05f), f.Y(0.7f), f.L(0.012f),
                    Shade(HouseStyle::kBark, -0.35f));
    FillEllipse(image, f.X(0.44f), f.Y(0.39f), area.w * 0.1f, area.h * 0.06f,
                WithAlpha(HouseStyle::kLeaf, 220));
    // Drawn last, so the cut face covers the trunk's right end, whose centre line stops at 0.84.
    DrawCutWood(image, f.X(0.86f), f.Y(0.58f), area.h * 0.16f, area.h * 0.22f, f.Outline());
}

void DrawWall(RgbaImage& image, const Box& area, const StyleInput&)
{
    const PropFrame f{area};
    DrawGroundShadow(image, f, 0.5f, 0.9f, 0.5f, 0.1f);
    // Three courses of stones, each course offset by half a stone.
    constexpr int kCourses = 3;
    constexpr int kStones = 5;
    // The courses share 0.8 of the height and are laid from the bottom up: the first has its top
    // at about 0.63, the third at 0.1.
    const float courseH = 0.8f / kCourses;
    for (int c = 0; c < kCourses; ++c) {
        InkDrawing course(f.Outline(), HouseStyle::kInk);
        const float v = 0.9f - courseH * static_cast<float>(c + 1);
        // Only the middle course (c = 1) is shifted, by 0.1 of the width.
        const float shift = (c % 2) * 0.5f / kStones;
        for (int s = 0; s < kStones; ++s) {
            const float u = 0.02f + shift + static_cast<float>(s) * 0.96f / kStones;
            // A stone that would pass the right edge is left out. In the shifted course the fifth
            // would run from 0.888 to 1.068, so that course has four stones; unshifted, it ends at
            // 0.968 and stays.
            if (u + 0.9f / kStones > 1.0f)
                continue;
            // The remainder gives a shade from -0.1 to 0.1 that looks irregular but is the same on
            // every run; the bottom course gets -0.1, 0, 0.1, -0.05, 0.05.
            const Colour stone = Shade(HouseStyle::kStone, ((s * 7 + c * 3) % 5 - 2) * 0.05f);
            course.RoundedBox({f.X(u), f.Y(v), area.w * 0.9f / kStones, area.h * courseH * 0.95f},
                              f.L(0.06f), Shade(stone, 0.15f), Shade(stone, -0.12f));
        }
        course.Draw(image);
    }
    FillEllipse(image, f.X(0.3f), f.Y(0.12f), area.w * 0.09f, area.h * 0.05f,
                WithAlpha(HouseStyle::kLeaf, 220));
}
