#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A picture to write: width x height pixels of four bytes R, G, B, A, rows
// top first.
struct RgbaImage
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    RgbaImage() = default;
    // Zeroed pixels.
    RgbaImage(int w, int h);

    uint8_t* At(int x, int y) { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* At(int x, int y) const
    {
        return pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
    }
    void Set(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
};

// Appends little-endian numbers.
void AppendLe16(std::vector<uint8_t>& out, uint16_t value);
void AppendLe32(std::vector<uint8_t>& out, uint32_t value);

// zlib stream of the bytes at the best compression; empty on failure.
std::vector<uint8_t> Compress(const uint8_t* bytes, size_t size);
