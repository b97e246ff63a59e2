#pragma once

#include <cstdint>
#include <vector>

#include "tools/imagelib/rgba_image.h"

enum class PngLayout
{
    Rgba,
    Rgb,       // alpha dropped
    Grey,      // the red channel
    GreyAlpha, // the red channel and alpha
    Palette,   // up to 256 distinct colours, alpha in a tRNS chunk
    Rgba16,    // 16-bit samples, each byte repeated
};

// A PNG of the picture in that layout; empty on failure (or a palette
// picture of more than 256 colours).
std::vector<uint8_t> EncodePng(const RgbaImage& image, PngLayout layout = PngLayout::Rgba);
