#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/image_zif.h"
#include "tools/imagelib/rgba_image.h"

struct ZifOptions
{
    int pixelCode = kZifBgra; // ZifPixelCode
    // The texture's size; 0 takes the picture's. The picture sits in its
    // top-left corner, the rest is zero.
    int textureWidth = 0;
    int textureHeight = 0;
    // The picture is already in the composite layout.
    bool composite = false;
};

// A zif file of the picture: a 32-byte header ("ZIF" and version 1) and
// the zlib stream of the texture's pixels in the code's format. Empty when
// the texture is smaller than the picture.
std::vector<uint8_t> EncodeZif(const RgbaImage& image, const ZifOptions& options);

// One pixel in a zif code's format: 4 bytes B, G, R, A; 3 bytes B, G, R; or
// a little-endian 16-bit word.
void EncodeZifPixel(const uint8_t* rgba, int pixelCode, std::vector<uint8_t>& out);
