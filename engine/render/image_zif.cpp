/*
 * Unpacks a zif texture: the header is checked first, then the zlib stream is inflated straight
 * into the image's pixel vector. LayoutOfCode maps the stored pixel code to the format and size
 * that drive both steps. Three-byte pixels are widened after inflating; the other layouts stay as
 * stored.
 */
#include "engine/render/image_zif.h"

#include <zlib.h>

#include "engine/render/decoded_image.h"
#include "engine/render/image_canvas.h"

namespace {
struct ZifLayout
{
    int pixelFormat;
    int bytesPerPixel;
    bool hasAlpha;
};

ZifLayout LayoutOfCode(int code)
{
    const int bpp = ZifBytesPerPixel(code);
    switch (code) {
    case kZifArgb4444: return {kPixelFormatArgb4444, bpp, true};
    case kZifArgb1555: return {kPixelFormatArgb1555, bpp, true};
    case kZifRgb565: return {kPixelFormatRgb565, bpp, false};
    // The format describes the pixels after widening, while bytesPerPixel stays at the stored 3
    // for the size check.
    case kZifBgr: return {kPixelFormatArgb, bpp, false};
    default: return {kPixelFormatArgb, bpp, true};
    }
}

// Deflate codes at most 258 bytes in two bits, so a stream inflates to at
// most 1032 times its size.
constexpr uint64_t kMaxInflateRatio = 1032;

bool ValidSide(uint32_t side)
{
    return side > 0 && side <= static_cast<uint32_t>(kMaxImageSide);
}

// Three-byte pixels become four bytes with alpha 255, in place.
void WidenToFourBytes(std::vector<uint8_t>& pixels, size_t count)
{
    pixels.resize(count * 4);
    // Runs from the last pixel down because the output outgrows the input: going up, the alpha of
    // pixel 0 at byte 3 would overwrite the blue of pixel 1. The bytes within a pixel go from high
    // to low for the same reason.
    for (size_t i = count; i-- > 0;) {
        pixels[i * 4 + 3] = 0xFF;
        pixels[i * 4 + 2] = pixels[i * 3 + 2];
        pixels[i * 4 + 1] = pixels[i * 3 + 1];
        pixels[i * 4 + 0] = pixels[i * 3 + 0];
    }
}
} // namespace

int ZifBytesPerPixel(int pixelCode)
{
    switch (pixelCode) {
    case kZifArgb4444:
    case kZifArgb1555:
    case kZifRgb565: return 2;
    case kZifBgr: return 3;
    default: return 4;
    }
}

bool DecodeZif(const uint8_t* bytes, size_t size, DecodedImage& image)
{
    if (!bytes || size < kZifHeaderSize)
        return false;
    const ZifLayout layout = LayoutOfCode(static_cast<int16_t>(ReadLe16(bytes + 4)));
    const uint32_t imageWidth = ReadLe32(bytes + 8);
    const uint32_t imageHeight = ReadLe32(bytes + 12);
    const uint32_t textureWidth = ReadLe32(bytes + 16);
    const uint32_t textureHeight = ReadLe32(bytes + 20);
    const uint32_t rawSize = ReadLe32(bytes + 24);
    const uint32_t packedSize = ReadLe32(bytes + 28);
    if (!ValidSide(imageWidth) || !ValidSide(imageHeight) || !ValidSide(textureWidth) ||
        !ValidSide(textureHeight) || imageWidth > textureWidth || imageHeight > textureHeight)
        return false;
    const size_t pixelCount = static_cast<size_t>(textureWidth) * textureHeight;
    // The raw size must match exactly: 4 by 4 pixels of 2 bytes need 32. The ratio test comes
    // before the allocation, so 10 packed bytes can claim at most 10320 raw ones.
    if (rawSize != pixelCount * layout.bytesPerPixel || packedSize > size - kZifHeaderSize ||
        rawSize > packedSize * kMaxInflateRatio)
        return false;

    // From here a failure leaves the pixels changed, but the other fields are written only after
    // success.
    image.pixels.assign(rawSize, 0);
    // Goes in as the room available and comes back as the bytes written; a stream that ends early
    // is caught by comparing the two.
    uLongf inflated = rawSize;
    if (uncompress(image.pixels.data(), &inflated, bytes + kZifHeaderSize, packedSize) != Z_OK ||
        inflated != rawSize)
        return false;
    if (layout.bytesPerPixel == 3)
        WidenToFourBytes(image.pixels, pixelCount);

    image.imageWidth = static_cast<int>(imageWidth);
    image.imageHeight = static_cast<int>(imageHeight);
    image.textureWidth = static_cast<int>(textureWidth);
    image.textureHeight = static_cast<int>(textureHeight);
    image.pixelFormat = layout.pixelFormat;
    image.hasAlpha = layout.hasAlpha;
    image.composite = (bytes[6] & 0x01) != 0;
    return true;
}
