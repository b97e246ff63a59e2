/*
 * Builds mip levels on the CPU for the four-byte and 16-bit pixel formats. BuildMipChain halves
 * level 0, then halves each result in turn until both sides are 1. HalveImage averages 16-bit
 * pixels channel by channel through a WordLayout and four-byte pixels byte by byte.
 */
#include "engine/platform/render_device_pixels.h"

#include <algorithm>

#include "engine/platform/render_device_texture.h"

namespace {

// The channels of a 16-bit pixel: bit position and width of each.
struct WordLayout
{
    int count;
    int shift[4];
    int bits[4];
};

// Channels are listed from the lowest bit up. In the 565 layout the count of 3 keeps the fourth,
// zero entry from being read.
constexpr WordLayout kLayout4444 = {4, {0, 4, 8, 12}, {4, 4, 4, 4}};
constexpr WordLayout kLayout1555 = {4, {0, 5, 10, 15}, {5, 5, 5, 1}};
constexpr WordLayout kLayout565 = {3, {0, 5, 11, 0}, {5, 6, 5, 0}};

const WordLayout* LayoutOf(int pixelFormat)
{
    switch (pixelFormat) {
    case kPixelFormatArgb4444: return &kLayout4444;
    case kPixelFormatArgb1555: return &kLayout1555;
    case kPixelFormatRgb565: return &kLayout565;
    default: return nullptr;
    }
}

uint16_t ReadWord(const uint8_t* p)
{
    // Joining the bytes by hand fixes the order as little-endian on any host and needs no 16-bit
    // alignment.
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Channels are summed apart so that a carry cannot spill into the neighbouring channel. Five-bit
// values 31, 31, 30 and 30 sum to 122 and give 30. A one-bit alpha stays set only when all four
// pixels have it: three give 3 >> 2 = 0.
uint16_t AverageWords(const uint16_t (&w)[4], const WordLayout& layout)
{
    unsigned result = 0;
    for (int c = 0; c < layout.count; ++c) {
        const unsigned mask = (1u << layout.bits[c]) - 1u;
        unsigned sum = 0;
        for (uint16_t word : w)
            sum += (word >> layout.shift[c]) & mask;
        result |= ((sum >> 2) & mask) << layout.shift[c];
    }
    return static_cast<uint16_t>(result);
}

} // namespace

int DeviceBytesPerPixel(int pixelFormat)
{
    switch (pixelFormat) {
    case kPixelFormatArgb:
    case kPixelFormatNative: return 4;
    case kPixelFormatArgb4444:
    case kPixelFormatArgb1555:
    case kPixelFormatRgb565: return 2;
    default: return 0;
    }
}

void HalveImage(const uint8_t* source, int srcWidth, int srcHeight, int srcPitch,
                uint8_t* destination, int dstPitch, int pixelFormat)
{
    const int bpp = DeviceBytesPerPixel(pixelFormat);
    const WordLayout* layout = LayoutOf(pixelFormat);
    const int dstWidth = std::max(1, srcWidth / 2);
    const int dstHeight = std::max(1, srcHeight / 2);
    for (int j = 0; j < dstHeight; ++j) {
        const uint8_t* row0 = source + static_cast<size_t>(2 * j) * srcPitch;
        // The clamp matters only for a height of 1, where row 0 serves twice. With an odd height
        // such as 5, rows 0 to 3 make two output rows and the last row is dropped; columns behave
        // alike.
        const uint8_t* row1 =
            source + static_cast<size_t>(std::min(2 * j + 1, srcHeight - 1)) * srcPitch;
        uint8_t* out = destination + static_cast<size_t>(j) * dstPitch;
        for (int i = 0; i < dstWidth; ++i) {
            const size_t x0 = static_cast<size_t>(2 * i) * bpp;
            const size_t x1 = static_cast<size_t>(std::min(2 * i + 1, srcWidth - 1)) * bpp;
            const uint8_t* block[4] = {row0 + x0, row0 + x1, row1 + x0, row1 + x1};
            if (layout) {
                const uint16_t words[4] = {ReadWord(block[0]), ReadWord(block[1]),
                                           ReadWord(block[2]), ReadWord(block[3])};
                const uint16_t avg = AverageWords(words, *layout);
                out[0] = static_cast<uint8_t>(avg & 0xFF);
                out[1] = static_cast<uint8_t>(avg >> 8);
            } else {
                for (int b = 0; b < bpp; ++b)
                    out[b] = static_cast<uint8_t>(
                        (block[0][b] + block[1][b] + block[2][b] + block[3][b]) >> 2);
            }
            out += bpp;
        }
    }
}

int MipLevelCount(int width, int height)
{
    int levels = 1;
    while (width > 1 || height > 1) {
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        ++levels;
    }
    return levels;
}

std::vector<std::vector<uint8_t>> BuildMipChain(const uint8_t* level0, int width, int height,
                                                int pixelFormat)
{
    // A format without a device size gives 0 here, so the chain keeps its length but every level
    // is empty.
    const int bpp = DeviceBytesPerPixel(pixelFormat);
    std::vector<std::vector<uint8_t>> levels;
    // Level 0 is not stored, hence one less: 8 x 2 has four levels, and 4 x 1, 2 x 1 and 1 x 1 are
    // returned.
    levels.reserve(MipLevelCount(width, height) - 1);
    const uint8_t* parent = level0;
    while (width > 1 || height > 1) {
        const int w = std::max(1, width / 2);
        const int h = std::max(1, height / 2);
        std::vector<uint8_t> level(static_cast<size_t>(w) * h * bpp);
        HalveImage(parent, width, height, width * bpp, level.data(), w * bpp, pixelFormat);
        levels.push_back(std::move(level));
        // The next pass reads the level just stored; its pixels live on the heap and stay put
        // while the outer vector grows.
        parent = levels.back().data();
        width = w;
        height = h;
    }
    return levels;
}
