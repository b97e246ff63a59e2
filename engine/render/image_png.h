#pragma once

#include <cstddef>
#include <cstdint>

struct DecodedImage;

// Decodes a PNG of any colour type into a four-byte canvas: 16-bit samples
// are stripped, palettes and grey expanded to RGB, pixels without alpha get
// 255. Corrupt data fail.
bool DecodePng(const uint8_t* bytes, size_t size, bool powerOfTwo, DecodedImage& image);
