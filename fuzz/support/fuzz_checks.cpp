/*
 * Turns a broken guarantee into an abort with the failed check named on stderr. The picture check
 * goes from sizes to pixel format to buffer length, so the message names the first rule broken.
 */
#include "fuzz/support/fuzz_checks.h"

#include <cstdio>
#include <cstdlib>

#include "engine/platform/render_device_pixels.h"
#include "engine/render/decoded_image.h"

void FuzzAssert(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    // Unlike assert, this also stops builds that define NDEBUG.
    std::abort();
}

void CheckDecodedImage(const DecodedImage& image)
{
    FuzzAssert(image.imageWidth >= 1 && image.imageHeight >= 1, "picture has a size");
    FuzzAssert(image.imageWidth <= image.textureWidth && image.imageHeight <= image.textureHeight,
               "picture lies within its texture");
    FuzzAssert(image.textureWidth <= kMaxImageSide && image.textureHeight <= kMaxImageSide,
               "texture within the largest side");
    const size_t bpp = static_cast<size_t>(DeviceBytesPerPixel(image.pixelFormat));
    FuzzAssert(bpp > 0, "pixel format known to the device");
    // The cast makes the whole product size_t: 16 by 8 at 4 bytes needs exactly 512.
    FuzzAssert(image.pixels.size() ==
                   static_cast<size_t>(image.textureWidth) * image.textureHeight * bpp,
               "pixel buffer holds the whole texture");
}
