/*
 * Turns an embedded picture into pixels ready for CreateTexture: the first bytes select the
 * decoder, the result is checked for layout and size, then its channels are reordered in place.
 */
#include "engine/effects/pyro_frame_decode.h"

#include <algorithm>

#include "engine/render/decoded_image.h"
#include "engine/render/image_decode.h"
#include "engine/render/texture_manager.h"

namespace {

int SniffFormat(const std::vector<uint8_t>& bytes)
{
    static const uint8_t png[] = {0x89, 'P', 'N', 'G'};
    if (bytes.size() >= 4 && std::equal(png, png + 4, bytes.begin()))
        return kTextureFilePng;
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8)
        return kTextureFileJpg;
    // DDS has a magic of its own; TGA has none.
    if (bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "DDS "))
        return -1;
    // The fallback for all unrecognised bytes, even an empty picture, so the decoder has to reject
    // what is not TGA.
    return kTextureFileTga;
}

} // namespace

bool DecodeFramePicture(const std::vector<uint8_t>& bytes, DecodedImage& image)
{
    const int format = SniffFormat(bytes);
    if (format < 0 || !DecodeImageFormat(bytes.data(), bytes.size(), format, false, image))
        return false;
    // Padded textures are refused because CBitmap has no row stride: rows wider than the image
    // would be read skewed.
    if (image.pixelFormat != kPixelFormatNative || image.imageWidth <= 0 ||
        image.imageHeight <= 0 || image.imageWidth > kMaxFrameSide ||
        image.imageHeight > kMaxFrameSide || image.textureWidth != image.imageWidth ||
        image.textureHeight != image.imageHeight)
        return false;
    // Native is B, G, R, A; the device takes R, G, B, A.
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4)
        std::swap(image.pixels[i], image.pixels[i + 2]);
    return true;
}
