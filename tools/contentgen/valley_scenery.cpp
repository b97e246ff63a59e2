/*
 * Paints the layers of a landscape onto an image: sky, clouds, hills, ground, roads, plants,
 * stones and water. Places and sizes are mostly shares of the given area, while the helpers for a
 * single tree, flower or sheet of water take pixels. Each layer goes over what is already there,
 * so callers work from back to front. The random layers share one Scatter by reference and advance
 * its state, so an added or removed draw shifts whatever is scattered after it. Things lower in
 * the area are drawn larger to look nearer.
 */
#include "tools/contentgen/valley_scenery.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/ink_drawing.h"
#include "tools/contentgen/house_style.h"

namespace {
constexpr float kPi = 3.14159265f;

// The band's middle at x by a smooth (cosine) blend of the given heights.
float BandHeight(const std::vector<float>& heights, float t)
{
    if (heights.size() < 2)
        return heights.empty() ? 0.5f : heights.front();
    const float position = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(heights.size() - 1);
    // The cap at size - 2 keeps i + 1 valid when t is 1; the blend then reaches k = 1 and gives
    // the last height. For heights 0.4, 0.6, 0.5 and t = 0.25, position is 0.5, i is 0 and k is
    // 0.5, giving 0.5.
    const auto i = std::min(static_cast<size_t>(position), heights.size() - 2);
    const float k = 0.5f - 0.5f * std::cos((position - static_cast<float>(i)) * kPi);
    return heights[i] + (heights[i + 1] - heights[i]) * k;
}
// A random spot on the ground below `from`; depth runs from 0 there to 1 at
// the bottom, so nearer things can be drawn larger.
struct Spot
{
    // x and y are in pixels of the image, not shares of the area.
    float x, y, depth;
};

// `from` must be below 1, as depth divides by the rest. With from = 0.6, a draw of v = 0.8 gives
// depth 0.5.
Spot NextSpot(const Box& area, float from, Scatter& scatter)
{
    const float v = scatter.Range(from, 1.0f);
    const float x = area.x + area.w * scatter.Next();
    return {x, area.y + area.h * v, (v - from) / (1 - from)};
}
} // namespace

float Scatter::Next()
{
    m_state = m_state * 1664525u + 1013904223u;
    // With a 32-bit state the shift leaves 24 bits, which a float holds exactly, so the result
    // runs from 0 to just below 1.
    return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
}

void DrawValleySky(RgbaImage& image, const Box& area, Colour top, Colour bottom, float horizon)
{
    FillRoundedBox(image, {area.x, area.y, area.w, area.h * horizon}, 0, top, bottom);
}

void DrawClouds(RgbaImage& image, const Box& area, float height, int count, Scatter& scatter)
{
    for (int i = 0; i < count; ++i) {
        // Each cloud keeps to its own slot of the width, so they spread out without looking evenly
        // spaced: the second of four with a draw of 0.5 sits at 1.5 / 4 = 0.375.
        const float cx = area.x + area.w * (static_cast<float>(i) + scatter.Range(0.2f, 0.8f)) /
                                      static_cast<float>(count);
        const float cy = area.y + area.h * height * scatter.Range(0.3f, 0.8f);
        const float size = area.h * scatter.Range(0.025f, 0.045f);
        const Colour white = WithAlpha(HouseStyle::kCream, 235);
        FillEllipse(image, cx, cy + size * 0.3f, size * 2.2f, size * 0.6f, white);
        FillCircle(image, cx - size * 0.7f, cy, size * 0.8f, white);
        FillCircle(image, cx + size * 0.4f, cy - size * 0.3f, size, white);
    }
}

// The area only scales the curve: the fill covers every column of the image down to its last row,
// so farther bands must be drawn first.
void DrawHillBand(RgbaImage& image, const Box& area, float base, float amplitude, float waves,
                  float phase, Colour top, Colour bottom)
{
    FillBelowCurve(
        image,
        [&](float x) {
            const float t = (x - area.x) / area.w;
            // The weaker second wave runs 2.3 times as fast, which keeps the ridge from looking
            // like a plain sine. Together they stray at most 1.35 times the amplitude from base.
            return area.y + area.h * (base + amplitude * std::sin(2 * kPi * waves * t + phase) +
                                      amplitude * 0.35f *
                                          std::sin(2 * kPi * waves * 2.3f * t + phase * 1.7f));
        },
        top, bottom);
}

void DrawPeaks(RgbaImage& image, const Box& area, float base, float height, int count, Colour rock,
               Colour snow, Scatter& scatter)
{
    for (int i = 0; i < count; ++i) {
        const float cx = area.x + area.w * (static_cast<float>(i) + scatter.Range(0.3f, 0.7f)) /
                                      static_cast<float>(count);
        const float h = area.h * height * scatter.Range(0.6f, 1.0f);
        const float half = area.w * scatter.Range(0.07f, 0.12f);
        const float foot = area.y + area.h * base;
        FillPolygon(image, {{cx - half, foot}, {cx, foot - h}, {cx + half, foot}}, rock);
        // A darker sliver right of the summit gives the peak a side turned from the light.
        FillPolygon(image, {{cx, foot - h}, {cx + half, foot}, {cx + half * 0.2f, foot}},
                    Shade(rock, -0.15f));
        // A snow colour with zero alpha means bare peaks. The cap's outer corners sit on the
        // slopes, since at 0.7 of the height the triangle is 0.3 of its half width wide on either
        // side; its middle point hangs lower, at 0.62.
        if (snow.a != 0)
            FillPolygon(image,
                        {{cx - half * 0.3f, foot - h * 0.7f},
                         {cx, foot - h},
                         {cx + half * 0.3f, foot - h * 0.7f},
                         {cx, foot - h * 0.62f}},
                        snow);
    }
}

void DrawGround(RgbaImage& image, const Box& area, float horizon, Colour far, Colour near,
                Scatter& scatter)
{
    FillRoundedBox(image, {area.x, area.y + area.h * horizon, area.w, area.h * (1 - horizon)}, 0,
                   far, near);
    for (int i = 0; i < 26; ++i) {
        const float v = scatter.Range(horizon + 0.05f, 1.0f);
        // Depth picks the gradient's own colour at that height, so a patch differs from the ground
        // around it only by its slight shade.
        const float depth = (v - horizon) / (1 - horizon);
        const bool light = i % 2 == 0;
        const Colour tone =
            light ? Shade(Mix(far, near, depth), 0.12f) : Shade(Mix(far, near, depth), -0.1f);
        FillEllipse(image, area.x + area.w * scatter.Next(), area.y + area.h * v,
                    area.w * scatter.Range(0.05f, 0.14f) * (0.5f + depth),
                    area.h * scatter.Range(0.02f, 0.05f) * (0.5f + depth), WithAlpha(tone, 110));
    }
}

void DrawWindingBand(RgbaImage& image, const Box& area, const std::vector<float>& heights,
                     float width, Colour edge, Colour middle)
{
    constexpr int kSteps = 160;
    // The whole edge is laid before the middle; done segment by segment, each new edge would cover
    // the end of the middle before it. The edge shows for 0.14 of the width on either side, before
    // the scaling by height.
    for (int pass = 0; pass < 2; ++pass) {
        const float radius = area.h * width * (pass == 0 ? 0.5f : 0.36f);
        const Colour colour = pass == 0 ? edge : middle;
        for (int i = 0; i < kSteps; ++i) {
            const float t0 = static_cast<float>(i) / kSteps;
            const float t1 = static_cast<float>(i + 1) / kSteps;
            // Nearer the bottom the band is wider, as the view slants.
            const float v0 = BandHeight(heights, t0);
            const float v1 = BandHeight(heights, t1);
            FillCapsule(image, area.x + area.w * t0, area.y + area.h * v0, area.x + area.w * t1,
                        area.y + area.h * v1, radius * (0.6f + 0.6f * v0), colour);
        }
    }
}

void DrawTreeLine(RgbaImage& image, const Box& area, float line, float size, int count, bool pines,
                  const std::vector<Colour>& crowns, Scatter& scatter)
{
    // Taken from the nominal size, so all trees of the line share one ink width, at least 1.5
    // pixels.
    const float outline = std::max(1.5f, area.h * size * 0.04f);
    for (int i = 0; i < count; ++i) {
        const float cx = area.x + area.w * (static_cast<float>(i) + scatter.Range(0.0f, 1.0f)) /
                                      static_cast<float>(count);
        const float h = area.h * size * scatter.Range(0.75f, 1.15f);
        const float foot = area.y + area.h * line + scatter.Range(-0.5f, 0.5f) * h * 0.3f;
        // Crown colours repeat in turn, so the list must not be empty when count is above 0.
        DrawTree(image, cx, foot, h, pines, crowns[static_cast<size_t>(i) % crowns.size()],
                 outline);
    }
}

void DrawTree(RgbaImage& image, float cx, float foot, float h, bool pine, Colour crown,
              float outline)
{
    InkDrawing tree(outline, Shade(crown, -0.55f));
    // The trunk runs up into the crown so that no gap shows. For h = 100 it reaches 35 above the
    // foot, while a pine's crown starts at 20 and a round one at 23.
    tree.Capsule({cx, foot}, {cx, foot - h * 0.35f}, h * 0.05f, HouseStyle::kBark);
    if (pine)
        tree.Polygon(
            {{cx - h * 0.28f, foot - h * 0.2f}, {cx, foot - h}, {cx + h * 0.28f, foot - h * 0.2f}},
            crown);
    else
        tree.Circle(cx, foot - h * 0.55f, h * 0.32f, crown);
    tree.Draw(image);
    // The highlight comes after Draw, so it lies over the inked crown and gets no outline of its
    // own.
    if (!pine)
        FillCircle(image, cx - h * 0.1f, foot - h * 0.65f, h * 0.13f,
                   WithAlpha(Shade(crown, 0.3f), 140));
}

void ScatterTufts(RgbaImage& image, const Box& area, float from, int count, Colour colour,
                  Scatter& scatter)
{
    for (int i = 0; i < count; ++i) {
        const Spot spot = NextSpot(area, from, scatter);
        // Tufts grow from 0.6 to 1.6 times the base size with depth: in an area 768 high, from
        // about 5.5 to 14.7 pixels.
        const float size = area.h * 0.012f * (0.6f + spot.depth);
        // Blades from a short base, bending outwards; the middle one tallest.
        for (const float lean : {-1.0f, -0.4f, 0.2f, 0.8f}) {
            const float foot = spot.x + lean * size * 0.35f;
            // A lean of 0.2 gives 1.4 times the size, a lean of -1 just the size itself.
            const float tall = size * (1.5f - 0.5f * std::fabs(lean));
            FillCapsule(image, foot, spot.y, foot + lean * size * 0.45f, spot.y - tall,
                        size * 0.12f, colour);
        }
    }
}

void ScatterFlowers(RgbaImage& image, const Box& area, float from, int count,
                    const std::vector<Colour>& colours, Scatter& scatter)
{
    for (int i = 0; i < count; ++i) {
        const Spot spot = NextSpot(area, from, scatter);
        const float x = spot.x;
        const float y = spot.y;
        const float r = area.h * 0.005f * (0.7f + spot.depth);
        // Colours are used in turn, so the list must hold at least one when count is above 0.
        DrawFlower(image, x, y, r, colours[static_cast<size_t>(i) % colours.size()]);
    }
}

void DrawFlower(RgbaImage& image, float x, float y, float r, Colour petal)
{
    for (int p = 0; p < 4; ++p) {
        const float a = static_cast<float>(p) * kPi / 2;
        // The petals' vertical offset is squashed to 0.8, as the flower is seen at a slant.
        FillCircle(image, x + std::cos(a) * r, y + std::sin(a) * r * 0.8f, r * 0.8f, petal);
    }
    // Painted last, to cover the place where the petals meet.
    FillCircle(image, x, y, r * 0.5f, HouseStyle::kAmber);
}

void ScatterStones(RgbaImage& image, const Box& area, float from, int count, Colour colour,
                   Scatter& scatter)
{
    for (int i = 0; i < count; ++i) {
        const Spot spot = NextSpot(area, from, scatter);
        const float x = spot.x;
        const float y = spot.y;
        const float r = area.h * scatter.Range(0.006f, 0.016f) * (0.6f + spot.depth);
        // The shadow reaches r below the spot and the stone only 0.8 r, so a thin strip of shadow
        // stays visible under it.
        FillEllipse(image, x, y + r * 0.4f, r * 1.5f, r * 0.6f, HouseStyle::kShadow);
        FillEllipse(image, x, y, r * 1.4f, r * 0.8f, colour);
        FillEllipse(image, x - r * 0.4f, y - r * 0.3f, r * 0.6f, r * 0.3f,
                    WithAlpha(HouseStyle::kCream, 110));
    }
}

void DrawWater(RgbaImage& image, float cx, float cy, float rx, float ry, Colour water)
{
    // The larger sand ellipse goes first and is left showing as a shore around the water.
    FillEllipse(image, cx, cy, rx * 1.08f, ry * 1.15f, HouseStyle::kSand);
    FillEllipse(image, cx, cy, rx, ry, water);
    FillEllipse(image, cx, cy - ry * 0.1f, rx * 0.85f, ry * 0.7f, Shade(water, 0.1f));
    // Four short ripples step right and down across the surface, from 0.3 ry above the centre to
    // 0.24 ry below it.
    for (int i = 0; i < 4; ++i)
        FillCapsule(image, cx - rx * (0.5f - i * 0.25f), cy - ry * (0.3f - i * 0.18f),
                    cx - rx * (0.3f - i * 0.25f), cy - ry * (0.3f - i * 0.18f), ry * 0.025f,
                    WithAlpha(HouseStyle::kCream, 150));
}
