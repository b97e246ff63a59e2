/*
 * Repacks a wide background picture into a square texture. The middle 1024k columns stay upright,
 * while the two side strips are turned by a quarter and placed above and below them.
 * ArrangeCompositeImage checks the picture, derives the scale k and swaps the new pixels in.
 */
#include "engine/render/composite_layout.h"

#include <cstring>
#include <vector>

#include "engine/platform/render_device_pixels.h"
#include "engine/render/decoded_image.h"

namespace {
constexpr int kCompositeWidth = 1280;
constexpr int kCompositeHeight = 768;
} // namespace

bool IsCompositeSize(int width, int height)
{
    return (width == kCompositeWidth && height == kCompositeHeight) ||
           (width == 2 * kCompositeWidth && height == 2 * kCompositeHeight);
}

void ArrangeComposite(const uint8_t* source, int sourcePitch, int bytesPerPixel, int k,
                      uint8_t* destination)
{
    const int side = 1024 * k;
    const int strip = 128 * k;
    const int height = 768 * k;
    const size_t bpp = static_cast<size_t>(bytesPerPixel);
    const size_t pitch = static_cast<size_t>(side) * bpp;
    // Clears the corner the turned strips leave empty: they are 768k wide in a square of 1024k.
    std::memset(destination, 0, pitch * side);
    for (int r = 0; r < height; ++r) {
        const uint8_t* row = source + static_cast<size_t>(r) * sourcePitch;
        // For k = 1 the middle fills rows 128 to 895, the right strip rows 0 to 127 and the left
        // strip rows 896 to 1023.
        std::memcpy(destination + (strip + r) * pitch, row + strip * bpp, pitch);
        // Source rows become columns in reverse: for k = 1, row 0 lands in column 767 and row 767
        // in column 0.
        const size_t column = static_cast<size_t>(height - 1 - r) * bpp;
        for (int c = 0; c < strip; ++c) {
            std::memcpy(destination + (side - strip + c) * pitch + column, row + c * bpp, bpp);
            std::memcpy(destination + c * pitch + column, row + (side + strip + c) * bpp, bpp);
        }
    }
}

bool ArrangeCompositeImage(DecodedImage& image)
{
    if (!IsCompositeSize(image.imageWidth, image.imageHeight))
        return true;
    const int bpp = DeviceBytesPerPixel(image.pixelFormat);
    // ArrangeComposite reads full picture rows at the texture's pitch, so a smaller texture would
    // be read past its end.
    if (bpp == 0 || image.textureWidth < image.imageWidth ||
        image.textureHeight < image.imageHeight)
        return false;
    // Either 1 or 2, as IsCompositeSize admits only those sizes.
    const int k = image.imageWidth / kCompositeWidth;
    const int side = 1024 * k;
    std::vector<uint8_t> arranged(static_cast<size_t>(side) * side * bpp);
    ArrangeComposite(image.pixels.data(), image.textureWidth * bpp, bpp, k, arranged.data());
    image.pixels.swap(arranged);
    image.imageWidth = image.imageHeight = side;
    image.textureWidth = image.textureHeight = side;
    image.composite = true;
    return true;
}
