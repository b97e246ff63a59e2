#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/imagelib/rgba_image.h"

// Encodes a picture in one of the content formats: png (RGBA), png-rgb,
// png-palette, jpg, jpa, tga32, tga24, tga8 (alpha mask), zif (B, G, R, A),
// zif4444, zif1555, zif565. With `composite` a 1280 x 768 (2560 x 1536)
// picture is first arranged into its square layout; a zif then carries the
// composite flag. False with a message for an unknown format or size.
bool EncodePicture(const RgbaImage& image, const std::string& format, bool composite,
                   std::vector<uint8_t>& bytes, std::string& error);
