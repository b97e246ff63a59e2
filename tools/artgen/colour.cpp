/*
 * Parses, mixes and composites straight-alpha colours. Shade is a Mix towards white or black, and
 * Mix works channel by channel through Lerp; BlendPixel writes a colour into the picture.
 */
#include "tools/artgen/colour.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/data/parse_number.h"

namespace {
uint8_t Lerp(uint8_t a, uint8_t b, float t)
{
    // The bytes become int before the subtraction, so b below a gives a negative step; from 200 to
    // 100 at 0.25 the result is 175.
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}
} // namespace

bool ParseColour(std::string_view text, Colour& colour)
{
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9))
        return false;
    const std::string digits(text.substr(1));
    if (!std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    const auto value = static_cast<uint32_t>(ParseHex(digits.c_str()));
    // Six digits are moved up to make room for full alpha: #102030 becomes 0x102030FF.
    const uint32_t rgba = digits.size() == 6 ? value << 8 | 0xFF : value;
    colour = {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
              static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
    return true;
}

Colour Mix(Colour a, Colour b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Colour Shade(Colour colour, float amount)
{
    // The target keeps the colour's own alpha, so shading does not change opacity.
    const Colour target = amount >= 0 ? Colour{255, 255, 255, colour.a} : Colour{0, 0, 0, colour.a};
    return Mix(colour, target, std::fabs(amount));
}

Colour WithAlpha(Colour colour, uint8_t alpha)
{
    colour.a = alpha;
    return colour;
}

void BlendPixel(RgbaImage& image, int x, int y, Colour colour, float coverage)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || coverage <= 0.0f)
        return;
    const float source = std::min(coverage, 1.0f) * colour.a / 255.0f;
    uint8_t* p = image.At(x, y);
    const float below = p[3] / 255.0f * (1.0f - source);
    const float alpha = source + below;
    // With nothing there and nothing added, the division below would be by zero.
    if (alpha <= 0.0f)
        return;
    const uint8_t channels[3] = {colour.r, colour.g, colour.b};
    // Dividing by alpha gives a straight colour again. An opaque 200 at half coverage over an
    // opaque 100 gives (200 * 0.5 + 100 * 0.5) / 1 = 150.
    for (int i = 0; i < 3; ++i)
        p[i] = static_cast<uint8_t>(std::lround((channels[i] * source + p[i] * below) / alpha));
    p[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
}
