#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/decoded_image.h"
#include "tools/imagelib/rgba_image.h"

// A picture whose every pixel differs from its neighbours.
inline RgbaImage Gradient(int width, int height)
{
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Set(x, y, static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 11),
                      static_cast<uint8_t>(x + 3 * y), static_cast<uint8_t>(255 - x));
    return image;
}

// A picture of one colour.
inline RgbaImage Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255)
{
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Set(x, y, r, g, b, a);
    return image;
}

using Bgra = std::array<uint8_t, 4>;

// Texel (x, y) of four-byte texture rows textureWidth long.
inline Bgra TexelAt(const std::vector<uint8_t>& pixels, int textureWidth, int x, int y)
{
    const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * textureWidth + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

inline Bgra TexelAt(const DecodedImage& image, int x, int y)
{
    return TexelAt(image.pixels, image.textureWidth, x, y);
}

// The picture's pixel as B, G, R, A.
inline Bgra BgraOf(const RgbaImage& image, int x, int y)
{
    const uint8_t* p = image.At(x, y);
    return {p[2], p[1], p[0], p[3]};
}

// Pixel (x, y) of a wide background picture encodes its own position.
inline Bgra Position(int x, int y)
{
    return {static_cast<uint8_t>(x), static_cast<uint8_t>(y),
            static_cast<uint8_t>((x >> 8) | ((y >> 8) << 4)), 255};
}

inline RgbaImage PositionPicture(int width, int height)
{
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Bgra p = Position(x, y);
            image.Set(x, y, p[2], p[1], p[0], p[3]);
        }
    return image;
}
