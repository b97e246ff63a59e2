#pragma once

#include <cstddef>
#include <cstdint>

struct DecodedImage;

// Decodes a colour or grey JPEG into a four-byte canvas (alpha 255).
// CMYK files, corrupt or truncated data fail.
bool DecodeJpg(const uint8_t* bytes, size_t size, bool powerOfTwo, DecodedImage& image);

// Decodes a jpa file: a 12-byte header with the JPEG length M (at 4) and
// the alpha stream length N (at 8), the JPEG, then a zlib stream of one
// alpha byte per picture pixel.
bool DecodeJpa(const uint8_t* bytes, size_t size, bool powerOfTwo, DecodedImage& image);
