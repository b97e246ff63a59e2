#pragma once

#include <cstdint>
#include <string_view>

#include "tools/imagelib/rgba_image.h"

// A straight (not premultiplied) colour.
struct Colour
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;
};

// "#rrggbb" or "#rrggbbaa"; false for anything else.
bool ParseColour(std::string_view text, Colour& colour);

// a at t = 0, b at t = 1 (t is clamped), alpha included.
Colour Mix(Colour a, Colour b, float t);
// The colour moved towards white (amount > 0) or black (amount < 0).
Colour Shade(Colour colour, float amount);
Colour WithAlpha(Colour colour, uint8_t alpha);

// Composites the colour over one pixel with the given coverage (0-1);
// pixels outside the image are left alone.
void BlendPixel(RgbaImage& image, int x, int y, Colour colour, float coverage);
