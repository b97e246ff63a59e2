// Whole-picture styles: backgrounds, tiles and masks.
#include <algorithm>
#include <cmath>

#include "tools/contentgen/house_style.h"
#include "tools/contentgen/picture_styles.h"

namespace {
constexpr float kPi = 3.14159265f;

// Sky, then three rolling hill layers, each layer's crest a sum of sines.
void DrawSkyAndHills(RgbaImage& image, const Box& area)
{
    // Covers the whole area, so this has to be the first step of a scene; anything drawn before it
    // is lost.
    FillRoundedBox(image, area, 0, HouseStyle::kSky, HouseStyle::kHaze);
    const float w = area.w;
    const float h = area.h;
    struct Layer
    {
        float base, amplitude, waves, phase;
        Colour top, bottom;
    };
    // Heights are fractions of the area, measured downwards. The layers are listed from far to
    // near, each lower and darker than the one before.
    const Layer layers[] = {
        {0.62f, 0.05f, 1.5f, 0.3f, Shade(HouseStyle::kLeaf, 0.35f), HouseStyle::kLeaf},
        {0.72f, 0.04f, 2.2f, 1.9f, HouseStyle::kLeaf, Shade(HouseStyle::kLeaf, -0.2f)},
        {0.84f, 0.03f, 3.1f, 4.0f, Shade(HouseStyle::kLeaf, -0.15f),
         Shade(HouseStyle::kLeaf, -0.4f)},
    };
    // The order matters because the crests can cross: the first layer may dip to 0.69 while the
    // second may rise to 0.664, and the nearer hill must cover the farther one.
    for (const Layer& layer : layers)
        FillBelowCurve(
            image,
            [&](float x) {
                const float t = x / w;
                // The second sine is weaker and 2.7 times as fast, so the crest looks irregular.
                // Together they stray at most 1.4 amplitudes from the base: with h = 1000 the
                // first crest stays between 550 and 690.
                return h * (layer.base +
                            layer.amplitude * std::sin(2 * kPi * layer.waves * t + layer.phase) +
                            layer.amplitude * 0.4f *
                                std::sin(2 * kPi * layer.waves * 2.7f * t + layer.phase));
            },
            layer.top, layer.bottom);
}

void DrawCloud(RgbaImage& image, float cx, float cy, float size)
{
    const Colour white = HouseStyle::kCream;
    // The body reaches 0.3 of the size below the centre, while both puffs end at 0.15, so the
    // cloud keeps a flat underside.
    FillRoundedBox(image, {cx - size, cy - size * 0.3f, size * 2, size * 0.6f}, size * 0.3f, white,
                   white);
    FillCircle(image, cx - size * 0.35f, cy - size * 0.25f, size * 0.4f, white);
    FillCircle(image, cx + size * 0.25f, cy - size * 0.35f, size * 0.5f, white);
}

// A cream banner with the label, centred horizontally.
void DrawBanner(RgbaImage& image, const Box& area, const StyleInput& input, float centreY)
{
    // Without a label there is no empty plate either, just the plain scene.
    if (input.label.empty())
        return;
    const float height = area.h * 0.2f;
    // The cap keeps the banner compact on wide pictures: an area 1920 wide would give 1152, so
    // 1000 is used and 460 is left on each side.
    const float width = std::min(area.w * 0.6f, 1000.0f);
    const Box banner{area.x + (area.w - width) / 2, centreY - height / 2, width, height};
    // The banner's shadow, shifted down and to the right, goes first so that the banner hides all
    // but its edge.
    FillRoundedBox(image, {banner.x + 6, banner.y + 10, banner.w, banner.h}, height / 4,
                   HouseStyle::kShadow, HouseStyle::kShadow);
    FillRoundedBox(image, banner, height / 4, HouseStyle::kCream, HouseStyle::kSand);
    StrokeRoundedBox(image, banner, height / 4, std::max(3.0f, height / 24), input.accent);
    // A long label is set smaller so that it stays inside the stroke.
    float size = height * 0.6f;
    // Leaves a quarter of the height free on each side, the same as the corner radius.
    const float room = banner.w - height / 2;
    // With no font the width counts as 0, so the size is left alone and nothing is measured
    // through a null pointer.
    const float labelWidth = input.font ? input.font->MeasureWidth(input.label, size) : 0.0f;
    if (labelWidth > room)
        size *= room / labelWidth;
    // Shrinking relies on the width growing in step with the size. In a 1920 x 1000 area the
    // banner is 1000 x 200 and the room 900; a label 1200 wide at size 120 is set at 90.
    DrawLabel(image, input, banner.x + banner.w / 2, centreY, size, HouseStyle::kInk);
}
} // namespace

void DrawBackdrop(RgbaImage& image, const Box& area, const StyleInput& input)
{
    DrawSkyAndHills(image, area);
    const float sunX = area.x + area.w * 0.74f;
    const float sunY = area.y + area.h * 0.24f;
    // The wide, faint halo goes first and the solid disc on top of its middle.
    FillCircle(image, sunX, sunY, area.h * 0.12f, WithAlpha(HouseStyle::kAmber, 60));
    FillCircle(image, sunX, sunY, area.h * 0.08f, HouseStyle::kAmber);
    DrawBanner(image, area, input, area.y + area.h * 0.42f);
}

void DrawMeadow(RgbaImage& image, const Box& area, const StyleInput& input)
{
    DrawSkyAndHills(image, area);
    // The clouds differ in size and height so that they do not look like copies. The banner is
    // drawn after them and covers any part it overlaps.
    DrawCloud(image, area.x + area.w * 0.22f, area.y + area.h * 0.18f, area.h * 0.08f);
    DrawCloud(image, area.x + area.w * 0.63f, area.y + area.h * 0.12f, area.h * 0.06f);
    DrawCloud(image, area.x + area.w * 0.86f, area.y + area.h * 0.26f, area.h * 0.05f);
    DrawBanner(image, area, input, area.y + area.h * 0.3f);
}

void DrawTile(RgbaImage& image, const Box& area, const StyleInput& input)
{
    // Whole periods across the area, so the tile repeats without a seam.
    const Colour dark = Shade(input.accent, -0.12f);
    for (int y = 0; y < static_cast<int>(area.h); ++y)
        for (int x = 0; x < static_cast<int>(area.w); ++x) {
            // One full turn across the area. The column after the last would give the same angle
            // as column 0, which is what joins neighbouring tiles.
            const float u = 2 * kPi * x / area.w;
            const float v = 2 * kPi * y / area.h;
            // The factors of u and v must stay whole numbers, or the wave would not close at the
            // edges. The weights keep t between 0 and 1: 0.5 plus or minus 0.25 twice.
            const float t = 0.5f + 0.25f * std::sin(4 * u + 2 * v) + 0.25f * std::sin(3 * v - u);
            const Colour c = Mix(dark, input.accent, t);
            // Writes the four bytes of the pixel directly, replacing what was there, so the area
            // has to lie inside the image.
            uint8_t* p = image.At(static_cast<int>(area.x) + x, static_cast<int>(area.y) + y);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = 255;
        }
    // The dots keep well away from the edges, as one cut off by an edge would show a seam in the
    // repeated tile.
    const float dots[][2] = {{0.2f, 0.3f}, {0.7f, 0.2f}, {0.45f, 0.7f}, {0.85f, 0.8f}};
    for (const auto& dot : dots)
        FillCircle(image, area.x + dot[0] * area.w, area.y + dot[1] * area.h, area.w / 40,
                   HouseStyle::kCream);
}

void DrawGlow(RgbaImage& image, const Box& area, const StyleInput&)
{
    const float cx = area.x + area.w / 2;
    const float cy = area.y + area.h / 2;
    const float radius = std::min(area.w, area.h) / 2;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.h); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.w); ++x) {
            // 1 at the centre and 0 at the radius, measured from pixel centres. The lower limit
            // matters: in the corners the value would be negative, and squaring it would make them
            // glow.
            const float t = std::max(0.0f, 1 - std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius);
            // Pure white with the shape held in the alpha. Squaring softens the falloff: halfway
            // out t is 0.5 and the alpha 64, not 128.
            image.Set(x, y, 255, 255, 255, static_cast<uint8_t>(std::lround(255 * t * t)));
        }
}

void DrawFrame(RgbaImage& image, const Box& area, const StyleInput& input)
{
    // Symmetric top to bottom: the strip is tiled along both screen edges.
    const float middle = area.h / 2;
    for (int y = 0; y < static_cast<int>(area.h); ++y) {
        // The distance from the middle row, from near 0 there to near 1 at both edges. With a
        // height of 40, rows 0 and 39 both give 0.975, so the two halves mirror each other.
        const float t = std::fabs(y + 0.5f - middle) / middle;
        // An accent line inside each edge, on a ground that darkens from bark to ink. At a height
        // of 40 the line is three rows thick on each side.
        const Colour c = t > 0.7f && t < 0.85f
                             ? input.accent
                             : Mix(Shade(HouseStyle::kBark, 0.2f), HouseStyle::kInk, t);
        FillRoundedBox(image, {area.x, area.y + y, area.w, 1}, 0, c, c);
    }
}

void DrawSolid(RgbaImage& image, const Box& area, const StyleInput& input)
{
    FillRoundedBox(image, area, 0, input.accent, input.accent);
}
