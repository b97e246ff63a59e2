// A bird seen from above, head to the left (the game turns the picture so
// that its left points where the bird flies), in 4 x 2 frames of one wing
// beat; the accent colours its back.
#include <cmath>

#include "tools/artgen/ink_drawing.h"
#include "tools/contentgen/frame_grid.h"
#include "tools/contentgen/house_style.h"
#include "tools/contentgen/picture_styles.h"

namespace {
constexpr float kPi = 3.14159265f;
} // namespace

void DrawBird(RgbaImage& image, const Box& area, const StyleInput& input)
{
    const FrameGrid grid{4, 2};
    for (int frame = 0; frame < grid.Frames(); ++frame) {
        const Box c = grid.Cell(area, frame);
        const float beat = std::cos(2 * kPi * frame / grid.Frames());
        const float span = c.h * (0.22f + 0.24f * std::fabs(beat)); // wing reach from the body
        const float sweep = c.w * 0.08f * beat;                     // wings forward or back
        const float cx = c.x + c.w * 0.5f;
        const float cy = c.y + c.h * 0.5f;
        InkDrawing bird(std::max(1.0f, c.h * 0.04f), HouseStyle::kInk);
        const Colour wing = Shade(input.accent, -0.15f);
        for (const float side : {-1.0f, 1.0f})
            bird.Polygon({{cx - c.w * 0.1f, cy},
                          {cx - c.w * 0.14f - sweep, cy + side * span},
                          {cx + c.w * 0.04f - sweep, cy + side * span * 1.05f},
                          {cx + c.w * 0.12f, cy}},
                         wing);
        bird.Polygon({{cx + c.w * 0.18f, cy},
                      {cx + c.w * 0.36f, cy - c.h * 0.1f},
                      {cx + c.w * 0.36f, cy + c.h * 0.1f}},
                     wing);
        bird.Ellipse(cx, cy, c.w * 0.22f, c.h * 0.1f, input.accent);
        bird.Circle(cx - c.w * 0.2f, cy, c.h * 0.09f, Shade(input.accent, 0.1f));
        bird.Draw(image);
        FillPolygon(image,
                    {{cx - c.w * 0.27f, cy - c.h * 0.03f},
                     {cx - c.w * 0.35f, cy},
                     {cx - c.w * 0.27f, cy + c.h * 0.03f}},
                    HouseStyle::kAmber);
        FillEllipse(image, cx + c.w * 0.02f, cy, c.w * 0.12f, c.h * 0.04f,
                    WithAlpha(HouseStyle::kCream, 110));
    }
}
