#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/render_device_texture.h"

// A picture decoded from its file: textureWidth x textureHeight pixels of
// the given pixel-format index, rows top first, tightly packed; the image
// occupies the top-left imageWidth x imageHeight of it.
struct DecodedImage
{
    int imageWidth = 0;
    int imageHeight = 0;
    int textureWidth = 0;
    int textureHeight = 0;
    int pixelFormat = kPixelFormatNative;
    bool hasAlpha = true;
    bool composite = false;
    std::vector<uint8_t> pixels;
};

// The largest side a decoder accepts, in texels.
constexpr int kMaxImageSide = 8192;
