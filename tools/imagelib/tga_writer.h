#pragma once

#include <cstdint>
#include <vector>

#include "tools/imagelib/rgba_image.h"

// An uncompressed TGA, bottom row first: 32 bits B, G, R, A; 24 bits B, G,
// R; 8 bits the alpha channel (grey image type, an alpha mask). Empty for
// other depths or sizes beyond 65535.
std::vector<uint8_t> EncodeTga(const RgbaImage& image, int bitsPerPixel);
