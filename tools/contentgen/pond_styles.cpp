// A fish pond in 2 x 2 frames: ripples spread and a fish shows its back.
#include <cmath>

#include "tools/artgen/ink_drawing.h"
#include "tools/contentgen/frame_grid.h"
#include "tools/contentgen/picture_styles.h"
#include "tools/contentgen/prop_drawing.h"

void DrawPond(RgbaImage& image, const Box& area, const StyleInput&)
{
    const FrameGrid grid{2, 2};
    // Each frame is a full picture in its own cell. The pond, water and reeds repeat unchanged, so
    // nothing but the ripple and the fish moves when the frames are played.
    for (int frame = 0; frame < grid.Frames(); ++frame) {
        const PropFrame f{grid.Cell(area, frame)};
        InkDrawing pond(f.Outline(), HouseStyle::kInk);
        pond.Ellipse(f.X(0.5f), f.Y(0.55f), f.area.w * 0.47f, f.area.h * 0.4f, HouseStyle::kSand);
        pond.Draw(image);
        // Smaller than the sand ellipse beneath it, so a rim of sand is left as the bank.
        FillEllipse(image, f.X(0.5f), f.Y(0.56f), f.area.w * 0.4f, f.area.h * 0.32f,
                    HouseStyle::kWater);
        FillEllipse(image, f.X(0.47f), f.Y(0.52f), f.area.w * 0.3f, f.area.h * 0.2f,
                    Shade(HouseStyle::kWater, 0.12f));
        // A ripple ring grows over the frames.
        const float grow = 0.3f + 0.7f * static_cast<float>(frame) / grid.Frames();
        // The ring fades as it widens: frame 0 has grow 0.3 and alpha 158, frame 3 has grow 0.825
        // and alpha 84.
        const Colour ripple =
            WithAlpha(HouseStyle::kCream, static_cast<uint8_t>(200 * (1 - grow * 0.7f)));
        // The ring is built from 24 small dots on an ellipse that is flatter than it is wide, to
        // match the slanted view of the water.
        for (int i = 0; i < 24; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 24;
            FillCircle(image, f.X(0.6f) + std::cos(a) * f.area.w * 0.12f * grow,
                       f.Y(0.6f) + std::sin(a) * f.area.h * 0.07f * grow, f.L(0.012f), ripple);
        }
        // The fish shows in the two middle frames and is gone in the first and last, so the loop
        // joins up.
        if (frame == 1 || frame == 2)
            FillEllipse(image, f.X(0.36f), f.Y(0.5f), f.area.w * 0.07f, f.area.h * 0.03f,
                        HouseStyle::kCoral);
        // Reeds on both banks, leaning slightly to the right towards the top.
        for (const float u : {0.12f, 0.18f, 0.85f})
            FillCapsule(image, f.X(u), f.Y(0.62f), f.X(u + 0.02f), f.Y(0.36f), f.L(0.012f),
                        Shade(HouseStyle::kLeaf, -0.3f));
    }
}
