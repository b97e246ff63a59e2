/*
 * Sets up the blank four-byte canvas that decoders write into and finds rows in it. PrepareCanvas
 * must run before CanvasRow, which uses the texture width it stored.
 */
#include "engine/render/image_canvas.h"

#include "engine/render/composite_layout.h"
#include "engine/render/decoded_image.h"

int PaddedSide(int n, bool powerOfTwo)
{
    if (!powerOfTwo)
        return n;
    // 600 becomes 1024, while 512 stays 512.
    int side = 1;
    while (side < n)
        side *= 2;
    return side;
}

bool PrepareCanvas(DecodedImage& image, int width, int height, bool powerOfTwo)
{
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        return false;
    // ArrangeCompositeImage later replaces these pixels with a square, so padding would be wasted.
    const bool keepSize = IsCompositeSize(width, height);
    image.imageWidth = width;
    image.imageHeight = height;
    image.textureWidth = keepSize ? width : PaddedSide(width, powerOfTwo);
    image.textureHeight = keepSize ? height : PaddedSide(height, powerOfTwo);
    image.pixelFormat = kPixelFormatNative;
    image.hasAlpha = true;
    image.composite = false;
    // Also wipes pixels left from earlier use; padding stays transparent black.
    image.pixels.assign(static_cast<size_t>(image.textureWidth) * image.textureHeight * 4, 0);
    return true;
}

uint8_t* CanvasRow(DecodedImage& image, int y)
{
    return image.pixels.data() + static_cast<size_t>(y) * image.textureWidth * 4;
}
