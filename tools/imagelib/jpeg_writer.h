#pragma once

#include <cstdint>
#include <vector>

#include "tools/imagelib/rgba_image.h"

enum class JpegColour
{
    Rgb,  // three components (YCbCr in the file)
    Grey, // one component: the red channel
    Cmyk, // four components (for tests of refused files): 255 - R, G, B, and 0
};

// A baseline JPEG of the picture's colour; alpha is dropped. Empty on failure.
std::vector<uint8_t> EncodeJpeg(const RgbaImage& image, int quality,
                                JpegColour colour = JpegColour::Rgb);

// A jpa file: the colour JPEG followed by the zlib stream of the alpha bytes.
std::vector<uint8_t> EncodeJpa(const RgbaImage& image, int quality);
