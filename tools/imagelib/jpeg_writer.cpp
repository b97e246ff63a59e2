/*
 * Encodes pictures as JPEG in memory through libjpeg, and builds the jpa container from such a
 * JPEG plus separately compressed alpha. EncodeJpeg owns the library state and the output buffer,
 * while the inner Compress does the work that can fail. A library error jumps back into Compress,
 * which returns false, and EncodeJpeg then cleans up on the same path as after success.
 */
#include "tools/imagelib/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {
// The manager must stay the first member: libjpeg hands back a pointer to it alone, and
// JumpOnError casts that to the whole struct to reach the jump buffer.
struct JpegError
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's default handler, which would end the process. An error_exit handler must not
// return to the library.
void JumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

struct ColourLayout
{
    J_COLOR_SPACE space;
    int components;
};

ColourLayout LayoutOf(JpegColour colour)
{
    switch (colour) {
    case JpegColour::Grey: return {JCS_GRAYSCALE, 1};
    case JpegColour::Cmyk: return {JCS_CMYK, 4};
    default: return {JCS_RGB, 3};
    }
}

// Writes as many bytes as LayoutOf gives components for the same colour; the two must agree, or
// pixels overlap in the row. For Cmyk, red 255, 0, 0 becomes 0, 255, 255, 0.
void ConvertPixel(const uint8_t* rgba, JpegColour colour, uint8_t* out)
{
    switch (colour) {
    case JpegColour::Grey: out[0] = rgba[0]; break;
    case JpegColour::Cmyk:
        for (int i = 0; i < 3; ++i)
            out[i] = static_cast<uint8_t>(255 - rgba[i]);
        out[3] = 0;
        break;
    default:
        for (int i = 0; i < 3; ++i)
            out[i] = rgba[i];
        break;
    }
}

// Nothing with a destructor lives in this frame, so the error jump is safe.
bool Compress(jpeg_compress_struct& info, JpegError& error, const RgbaImage& image, int quality,
              JpegColour colour, unsigned char** buffer, unsigned long* size)
{
    if (setjmp(error.jump))
        return false;
    jpeg_mem_dest(&info, buffer, size);
    const ColourLayout layout = LayoutOf(colour);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = layout.components;
    info.in_color_space = layout.space;
    // The defaults depend on the input colour space, so it is set before this call, and the
    // quality after it, since the defaults would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One row from the library's image pool, which is released with the compressor and so needs no
    // free here, even after a jump.
    JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.image_width * layout.components, 1);
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (info.next_scanline < info.image_height) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < image.width; ++x)
            ConvertPixel(image.At(x, y), colour, rows[0] + x * layout.components);
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}
} // namespace

std::vector<uint8_t> EncodeJpeg(const RgbaImage& image, int quality, JpegColour colour)
{
    if (image.width <= 0 || image.height <= 0)
        return {};
    jpeg_compress_struct info;
    JpegError error;
    // The error manager must be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpOnError;
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = Compress(info, error, image, quality, colour, &buffer, &size);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> file;
    if (ok)
        file.assign(buffer, buffer + size);
    // jpeg_mem_dest allocates with malloc, hence free; a null buffer is fine.
    std::free(buffer);
    return file;
}

std::vector<uint8_t> EncodeJpa(const RgbaImage& image, int quality)
{
    const std::vector<uint8_t> jpeg = EncodeJpeg(image, quality);
    std::vector<uint8_t> alpha(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = image.pixels[i * 4 + 3];
    // The leading :: selects the zlib helper instead of the local function of the same name.
    const std::vector<uint8_t> packed = ::Compress(alpha.data(), alpha.size());
    if (jpeg.empty() || packed.empty())
        return {};

    // The header takes 12 bytes: signature, then both sizes. The alpha stream therefore starts at
    // 12 plus the JPEG size.
    std::vector<uint8_t> file = {'J', 'P', 'A', 1};
    AppendLe32(file, static_cast<uint32_t>(jpeg.size()));
    AppendLe32(file, static_cast<uint32_t>(packed.size()));
    file.insert(file.end(), jpeg.begin(), jpeg.end());
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}
