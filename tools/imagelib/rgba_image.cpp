/*
 * Basic picture storage, with the little-endian and zlib helpers that the encoders share.
 */
#include "tools/imagelib/rgba_image.h"

#include <zlib.h>

// The cast makes the product size_t, so large pictures do not overflow int.
RgbaImage::RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0)
{}

void RgbaImage::Set(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    uint8_t* p = At(x, y);
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

void AppendLe16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

// Low half first: 0x12345678 is stored as 78 56 34 12.
void AppendLe32(std::vector<uint8_t>& out, uint32_t value)
{
    AppendLe16(out, static_cast<uint16_t>(value));
    AppendLe16(out, static_cast<uint16_t>(value >> 16));
}

std::vector<uint8_t> Compress(const uint8_t* bytes, size_t size)
{
    // compressBound gives the worst case, so one call suffices. packedSize enters as the capacity
    // and returns as the length written.
    uLongf packedSize = compressBound(size);
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, bytes, size, Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);
    return packed;
}
