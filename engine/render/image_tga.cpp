/*
 * Checks an uncompressed TGA header against the bytes present and copies the pixels into a canvas
 * of the same size. All checks come before the canvas is prepared, so the copy loop needs none of
 * its own.
 */
#include "engine/render/image_tga.h"

#include "engine/render/decoded_image.h"
#include "engine/render/image_canvas.h"

namespace {
constexpr size_t kTgaHeaderSize = 18;
constexpr uint8_t kTgaTrueColour = 2;
constexpr uint8_t kTgaGrey = 3;
constexpr uint8_t kTgaTopOrigin = 0x20;
} // namespace

bool DecodeTga(const uint8_t* bytes, size_t size, DecodedImage& image)
{
    if (!bytes || size < kTgaHeaderSize)
        return false;
    const uint8_t type = bytes[2];
    const int bits = bytes[16];
    if (bytes[0] != 0 || bytes[1] != 0 || (type != kTgaTrueColour && type != kTgaGrey) ||
        (bits != 8 && bits != 24 && bits != 32))
        return false;
    const int width = ReadLe16(bytes + 12);
    const int height = ReadLe16(bytes + 14);
    const size_t bpp = static_cast<size_t>(bits / 8);
    // The size check above keeps the subtraction from wrapping. A 2 by 2 picture of 24 bits needs
    // 12 bytes after the header.
    if (width == 0 || height == 0 ||
        size - kTgaHeaderSize < static_cast<size_t>(width) * height * bpp)
        return false;
    if (!PrepareCanvas(image, width, height, false))
        return false;

    const bool topFirst = (bytes[17] & kTgaTopOrigin) != 0;
    const uint8_t* in = bytes + kTgaHeaderSize;
    for (int row = 0; row < height; ++row) {
        // Without the top-origin bit the first stored row is the bottom one: at height 4, row 0
        // goes to canvas row 3.
        uint8_t* out = CanvasRow(image, topFirst ? row : height - 1 - row);
        for (int x = 0; x < width; ++x, in += bpp, out += 4) {
            if (bpp == 1) {
                out[0] = out[1] = out[2] = 0xFF;
                out[3] = in[0];
                continue;
            }
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = bpp == 4 ? in[3] : 0xFF;
        }
    }
    return true;
}
