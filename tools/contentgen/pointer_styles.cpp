// The mouse pointer and the turning signs shown while loading.
#include <algorithm>
#include <cmath>

#include "tools/artgen/polygon.h"
#include "tools/contentgen/house_style.h"
#include "tools/contentgen/picture_styles.h"

namespace {
constexpr float kPi = 3.14159265f;

// Dots around a circle, fading in towards the leading one.
void DrawDotRing(RgbaImage& image, float cx, float cy, float radius, float dotRadius, int count,
                 Colour colour)
{
    // Dot 0 is at the top, and as y grows downwards the rest follow clockwise. The last dot, just
    // before the top, is the leading one.
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * kPi * i / count - kPi / 2;
        // Runs from just above 0.15 up to 1. With 8 dots the first gets 0.256, an alpha of 65, and
        // the last gets 255, so even the faintest dot still shows.
        const float strength = 0.15f + 0.85f * (i + 1) / count;
        FillCircle(image, cx + radius * std::cos(angle), cy + radius * std::sin(angle), dotRadius,
                   WithAlpha(colour, static_cast<uint8_t>(std::lround(255 * strength))));
    }
}
} // namespace

void DrawCursor(RgbaImage& image, const Box& area, const StyleInput& input)
{
    // The tip is the area's top-left pixel: the game draws the pointer from
    // one unit left of and above the mouse position.
    const float s = std::min(area.w, area.h) - 2;
    // Maps unit coordinates into the area less a one-pixel margin. With a 32-pixel area s is 30,
    // so the points fall between 1 and 31 and leave room for the stroke.
    const auto at = [&](float u, float v) { return Point{area.x + 1 + u * s, area.y + 1 + v * s}; };
    const std::vector<Point> arrow = {at(0, 0),         at(0, 0.82f),   at(0.22f, 0.64f),
                                      at(0.36f, 0.96f), at(0.5f, 0.9f), at(0.37f, 0.59f),
                                      at(0.62f, 0.59f)};
    // The fill goes first, then the accent patch, then the ink, so that the stroke covers the
    // edges of both.
    FillPolygon(image, arrow, HouseStyle::kCream);
    FillPolygon(image, {at(0.08f, 0.12f), at(0.08f, 0.3f), at(0.2f, 0.2f)},
                WithAlpha(input.accent, 160));
    // The stroke scales with the pointer but does not drop below 1.5, which takes over once s is
    // under 24.
    StrokePolygon(image, arrow, std::max(1.5f, s / 16), HouseStyle::kInk);
}

void DrawSpinner(RgbaImage& image, const Box& area, const StyleInput& input)
{
    const float size = std::min(area.w, area.h);
    // Ring radius plus dot radius is 0.45 of the size, so the dots stay inside the half size of
    // 0.5.
    DrawDotRing(image, area.x + area.w / 2, area.y + area.h / 2, size * 0.38f, size * 0.07f, 12,
                input.accent);
}

void DrawLoading(RgbaImage& image, const Box& area, const StyleInput& input)
{
    const float size = std::min(area.w, area.h);
    const float cx = area.x + area.w / 2;
    const float cy = area.y + area.h / 2;
    FillCircle(image, cx, cy, size / 2 - 1, WithAlpha(HouseStyle::kInk, 200));
    // The amber ring has the same bounds as the dark disc, and a corner radius of half the size
    // turns its box into a circle.
    StrokeRoundedBox(image, {cx - size / 2 + 1, cy - size / 2 + 1, size - 2, size - 2}, size / 2, 2,
                     HouseStyle::kAmber);
    // The dots occupy the band from 0.24 to 0.36 of the size, which leaves the middle for the
    // label drawn last.
    DrawDotRing(image, cx, cy, size * 0.3f, size * 0.06f, 8, input.accent);
    DrawLabel(image, input, cx, cy, size * 0.22f, HouseStyle::kCream);
}
