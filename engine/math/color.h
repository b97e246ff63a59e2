#pragma once

#include <cstdint>

// Colours are 32-bit ARGB (0xAARRGGBB); in memory on little-endian
// machines the bytes are blue, green, red, alpha.

// Each of the four bytes, alpha included, becomes the whole part of
// byte * factor, clamped to 0-255.
void ScaleColor(uint32_t& out, uint32_t colour, float factor);
