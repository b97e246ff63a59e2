#pragma once

#include <cstddef>
#include <cstdint>

struct DecodedImage;

// Decodes an uncompressed true-colour (type 2) or grey (type 3) TGA of 8,
// 24 or 32 bits per pixel without image-ID field or colour map. 32-bit
// pixels are used as stored (B, G, R, A), 24-bit ones get alpha 255, 8-bit
// ones become white with the byte as alpha. The texture has the picture's
// size.
bool DecodeTga(const uint8_t* bytes, size_t size, DecodedImage& image);
