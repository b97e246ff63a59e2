#pragma once

#include <cstddef>
#include <cstdint>

struct DecodedImage;

// zif pixel codes; any other code means four-byte B, G, R, A pixels.
enum ZifPixelCode
{
    kZifBgra = 0,
    kZifArgb4444 = 1,
    kZifArgb1555 = 2,
    kZifRgb565 = 3,
    kZifBgr = 4, // three bytes B, G, R; widened to four bytes with alpha 255
};

constexpr size_t kZifHeaderSize = 32;

// Bytes per stored pixel of a pixel code.
int ZifBytesPerPixel(int pixelCode);

// Decodes a zif file: a 32-byte header and a zlib stream of texture-size
// pixels. The header must be consistent with itself and with the bytes
// present; false otherwise.
bool DecodeZif(const uint8_t* bytes, size_t size, DecodedImage& image);
