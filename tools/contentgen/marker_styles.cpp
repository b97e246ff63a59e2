// The signs the level draws over its objects: selector rings (white, so the
// game's tint shows true), the queue badge, the respawn clock, the
// objective arrow, and the fog patches.
#include <algorithm>
#include <cmath>

#include "tools/artgen/ink_drawing.h"
#include "tools/contentgen/frame_grid.h"
#include "tools/contentgen/house_style.h"
#include "tools/contentgen/picture_styles.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr Colour kWhite{255, 255, 255, 255};

// An elliptic ring lying on the ground, as rx by ry ellipses drawn in rows
// of thin rings (FillRing is circular, so the ellipse is stacked).
void GroundRing(RgbaImage& image, const Box& area, float inset, float width, Colour colour)
{
    const float cx = area.x + area.w / 2;
    const float cy = area.y + area.h / 2;
    const float rx = area.w / 2 - inset;
    const float ry = area.h / 2 - inset * area.h / area.w;
    const float inner = 1 - width / rx;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x) {
            const float r = std::hypot((x + 0.5f - cx) / rx, (y + 0.5f - cy) / ry);
            const float edge = std::min(r - inner, 1 - r) * rx;
            BlendPixel(image, x, y, colour, std::clamp(edge + 0.5f, 0.0f, 1.0f));
        }
}

// The selector turns as it shows, so it is a ring with notches that let
// the turn be seen, and `marks` dots inside.
void DrawSelectorRing(RgbaImage& image, const Box& area, int marks)
{
    const float width = std::max(2.0f, area.h * 0.05f);
    GroundRing(image, area, 1, width * 2.2f, WithAlpha(kWhite, 60));
    GroundRing(image, area, 1 + width * 0.6f, width, kWhite);
    const float cx = area.x + area.w / 2;
    const float cy = area.y + area.h / 2;
    const float rx = area.w / 2 - width * 0.6f;
    const float ry = area.h / 2 - width * 0.6f;
    constexpr int kNotches = 8;
    for (int i = 0; i < kNotches; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kNotches;
        const float c = std::cos(a);
        const float n = std::sin(a);
        FillCapsule(image, cx + c * rx * 0.78f, cy + n * ry * 0.78f, cx + c * rx * 0.9f,
                    cy + n * ry * 0.9f, width * 0.5f, kWhite);
    }
    for (int i = 0; i < marks; ++i) {
        const float a = kPi * (0.5f + (static_cast<float>(i) - (marks - 1) / 2.0f) * 0.22f);
        FillCircle(image, cx + std::cos(a) * rx * 0.62f, cy + std::sin(a) * ry * 0.62f,
                   width * 0.9f, kWhite);
    }
}

// A pie from twelve o'clock clockwise over `share` of the dial.
void FillPie(RgbaImage& image, float cx, float cy, float radius, float share, Colour colour)
{
    if (share <= 0)
        return;
    std::vector<Point> points{{cx, cy}};
    const int steps = std::max(2, static_cast<int>(share * 48));
    for (int i = 0; i <= steps; ++i) {
        const float a = -kPi / 2 + 2 * kPi * share * static_cast<float>(i) / steps;
        points.push_back({cx + std::cos(a) * radius, cy + std::sin(a) * radius});
    }
    FillPolygon(image, points, colour);
}

void DrawClockSheet(RgbaImage& image, const Box& area, Colour fill)
{
    const FrameGrid grid{4, 2};
    for (int frame = 0; frame < grid.Frames(); ++frame) {
        const Box cell = grid.Cell(area, frame);
        const float cx = cell.x + cell.w / 2;
        const float cy = cell.y + cell.h / 2;
        const float r = std::min(cell.w, cell.h) * 0.4f;
        InkDrawing dial(std::max(1.5f, r * 0.1f), HouseStyle::kInk);
        dial.Circle(cx, cy, r, HouseStyle::kCream);
        dial.Draw(image);
        FillPie(image, cx, cy, r * 0.82f, static_cast<float>(frame) / grid.Frames(), fill);
        FillCapsule(image, cx, cy, cx, cy - r * 0.6f, r * 0.07f, HouseStyle::kInk);
        FillCircle(image, cx, cy, r * 0.12f, HouseStyle::kInk);
    }
}
} // namespace

void DrawSelector(RgbaImage& image, const Box& area, const StyleInput&)
{
    DrawSelectorRing(image, area, 0);
}

// The building selector: a double ring.
void DrawSelectorBuilding(RgbaImage& image, const Box& area, const StyleInput&)
{
    DrawSelectorRing(image, area, 0);
    GroundRing(image, area, area.h * 0.22f, std::max(1.5f, area.h * 0.05f), kWhite);
}

// The selectors of the special workers carry marks; the label's first
// character, a digit, is their number.
void DrawSelectorMarked(RgbaImage& image, const Box& area, const StyleInput& input)
{
    const int marks = input.label.empty() ? 1 : std::clamp(input.label[0] - u'0', 1, 5);
    DrawSelectorRing(image, area, marks);
}

// The badge behind a queue number, 3 x 3 frames of a gentle pulse.
void DrawQueueBadge(RgbaImage& image, const Box& area, const StyleInput& input)
{
    const FrameGrid grid{3, 3};
    for (int frame = 0; frame < grid.Frames(); ++frame) {
        const Box cell = grid.Cell(area, frame);
        const float pulse = 0.5f + 0.5f * std::sin(2 * kPi * frame / grid.Frames());
        const float r = std::min(cell.w, cell.h) * (0.36f + 0.05f * pulse);
        const float cx = cell.x + cell.w / 2;
        const float cy = cell.y + cell.h / 2;
        FillCircle(image, cx, cy, r * 1.2f,
                   WithAlpha(input.accent, static_cast<uint8_t>(40 + 50 * pulse)));
        InkDrawing badge(std::max(1.5f, r * 0.12f), HouseStyle::kInk);
        badge.Circle(cx, cy, r, input.accent);
        badge.Draw(image);
        FillEllipse(image, cx - r * 0.25f, cy - r * 0.4f, r * 0.45f, r * 0.25f,
                    WithAlpha(HouseStyle::kCream, 120));
    }
}

void DrawRespawnClock(RgbaImage& image, const Box& area, const StyleInput& input)
{
    DrawClockSheet(image, area, input.accent);
}

// The ornament that turns and pulses around a quest target: eight amber
// rays, the middle left open for the target.
void DrawObjectiveOrnament(RgbaImage& image, const Box& area, const StyleInput& input)
{
    const float cx = area.x + area.w / 2;
    const float cy = area.y + area.h / 2;
    const float r = std::min(area.w, area.h) / 2;
    InkDrawing rays(std::max(1.5f, r * 0.035f), HouseStyle::kInk);
    constexpr int kRays = 8;
    for (int i = 0; i < kRays; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kRays;
        const float side = kPi / kRays * 0.55f;
        auto at = [&](float angle, float radius) {
            return Point{cx + std::cos(angle) * radius, cy + std::sin(angle) * radius};
        };
        rays.Polygon(
            {at(a - side, r * 0.7f), at(a, r * 0.98f), at(a + side, r * 0.7f), at(a, r * 0.6f)},
            input.accent);
    }
    rays.Draw(image);
}

// Soft drifting fog: overlapping blobs that fade towards the edges.
void DrawFogPatch(RgbaImage& image, const Box& area, const StyleInput& input)
{
    const float blobs[][3] = {{0.3f, 0.55f, 0.28f},  {0.55f, 0.45f, 0.32f}, {0.72f, 0.6f, 0.24f},
                              {0.45f, 0.68f, 0.26f}, {0.22f, 0.4f, 0.18f},  {0.78f, 0.38f, 0.18f}};
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x) {
            const float u = (x + 0.5f - area.x) / area.w;
            const float v = (y + 0.5f - area.y) / area.h;
            float density = 0;
            for (const auto& b : blobs) {
                const float d = std::hypot(u - b[0], (v - b[1]) * 1.2f) / b[2];
                density += std::max(0.0f, 1 - d * d);
            }
            density = std::min(density, 1.0f);
            if (density > 0)
                BlendPixel(image, x, y, WithAlpha(input.accent, 235), density * density);
        }
}
