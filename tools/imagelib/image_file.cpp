/*
 * Moves files between disk and memory and turns a decoded picture into the tool's RGBA form.
 * Reading goes from the whole file's bytes through the engine's decoder, with the format taken
 * from the path alone, to a copy that drops texture padding and reorders the channels. The image
 * argument is assigned after the last check, so a failed read leaves it unchanged.
 */
#include "tools/imagelib/image_file.h"

#include <fstream>
#include <iterator>

#include "engine/platform/render_device_texture.h"
#include "engine/render/decoded_image.h"
#include "engine/render/image_decode.h"
#include "engine/render/texture_manager.h"

namespace {
// The comparison is case-sensitive, so "PNG" gives -1. Without a dot, npos + 1 wraps to 0 and the
// whole path is compared.
int FormatOfPath(const std::string& path)
{
    const std::string extension = path.substr(path.find_last_of('.') + 1);
    if (extension == "zif")
        return kTextureFileZif;
    if (extension == "jpa")
        return kTextureFileJpa;
    if (extension == "jpg" || extension == "jpeg")
        return kTextureFileJpg;
    if (extension == "png")
        return kTextureFilePng;
    if (extension == "tga")
        return kTextureFileTga;
    return -1;
}
} // namespace

bool ReadBytes(const std::string& path, std::vector<uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // A failed open makes the write do nothing, and the test at the end reports it too.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool ReadImageFile(const std::string& path, RgbaImage& image)
{
    std::vector<uint8_t> bytes;
    DecodedImage decoded;
    if (!ReadBytes(path, bytes) ||
        !DecodeImageFormat(bytes.data(), bytes.size(), FormatOfPath(path), false, decoded))
        return false;
    // Only four-byte pixels convert back; the 16-bit zif codes do not.
    if (decoded.pixelFormat != kPixelFormatArgb && decoded.pixelFormat != kPixelFormatNative)
        return false;
    image = RgbaImage(decoded.imageWidth, decoded.imageHeight);
    for (int y = 0; y < image.height; ++y) {
        // Rows are textureWidth pixels apart, which can exceed the picture's width; stepping by
        // imageWidth would then skew the picture.
        const uint8_t* in =
            decoded.pixels.data() + static_cast<size_t>(y) * decoded.textureWidth * 4;
        // Decoded bytes come as B, G, R, A, so indexes 2 and 0 swap.
        for (int x = 0; x < image.width; ++x, in += 4)
            image.Set(x, y, in[2], in[1], in[0], in[3]);
    }
    return true;
}
