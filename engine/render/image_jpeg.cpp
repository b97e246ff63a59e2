/*
 * Decodes JPEG pictures, and JPA files that pair a JPEG with a zlib-compressed alpha plane, into a
 * four-byte canvas. DecodeJpg owns the libjpeg objects and DecodeJpegInto does the work that may
 * jump out on an error. DecodeJpa first has DecodeJpg fill the colours, then overwrites the alpha
 * bytes. Failure can leave the image partly filled, so its contents count only when true is
 * returned.
 */
#include "engine/render/image_jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

#include "engine/render/decoded_image.h"
#include "engine/render/image_canvas.h"

namespace {
constexpr size_t kJpaHeaderSize = 12;

// libjpeg's default handler ends the process; this one jumps back.
struct JpegError
{
    // Must stay the first member: JumpOnError casts libjpeg's pointer to the manager back to the
    // whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void JumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Counts warnings (corrupt or truncated data, which libjpeg decodes as grey)
// as its default handler does, without printing anything.
void CountWarning(j_common_ptr info, int level)
{
    // Negative levels are warnings; the others are trace messages and are ignored.
    if (level < 0)
        ++info->err->num_warnings;
}

// Writes the scanlines into the canvas as B, G, R, 255. Nothing with a
// destructor lives in this frame, so the error jump is safe.
bool DecodeJpegInto(jpeg_decompress_struct& info, JpegError& error, const uint8_t* bytes,
                    size_t size, bool powerOfTwo, DecodedImage& image)
{
    // Returns 0 when first called; a fatal libjpeg error comes back here with 1.
    if (setjmp(error.jump))
        return false;
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    // Refuses colour pictures without exactly three components, such as four-component CMYK.
    if (!grey && info.num_components != 3)
        return false;
    // Has to be set between reading the header, which fills in a default, and starting the
    // decompression.
    info.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    if (!PrepareCanvas(image, static_cast<int>(info.image_width),
                       static_cast<int>(info.image_height), powerOfTwo))
        return false;
    jpeg_start_decompress(&info);
    const int channels = info.output_components;
    // Freed with the decompressor.
    JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.output_width * channels, 1);
    const uint8_t* scanline = rows[0];
    while (info.output_scanline < info.output_height) {
        uint8_t* out = CanvasRow(image, static_cast<int>(info.output_scanline));
        // A single warning rejects the picture, so truncated data isn't accepted with grey areas.
        if (jpeg_read_scanlines(&info, rows, 1) != 1 || error.manager.num_warnings != 0)
            return false;
        for (JDIMENSION x = 0; x < info.output_width; ++x, out += 4) {
            const uint8_t* in = scanline + static_cast<size_t>(x) * channels;
            // libjpeg delivers R, G, B and the canvas wants B, G, R. A grey picture has one
            // channel, copied to all three.
            out[0] = in[channels == 1 ? 0 : 2];
            out[1] = in[channels == 1 ? 0 : 1];
            out[2] = in[0];
            out[3] = 0xFF;
        }
    }
    jpeg_finish_decompress(&info);
    // Finishing reads on to the end of the file and can raise further warnings.
    return error.manager.num_warnings == 0;
}
} // namespace

bool DecodeJpg(const uint8_t* bytes, size_t size, bool powerOfTwo, DecodedImage& image)
{
    if (!bytes || size == 0)
        return false;
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = JumpOnError;
    error.manager.emit_message = CountWarning;
    jpeg_create_decompress(&info);
    const bool ok = DecodeJpegInto(info, error, bytes, size, powerOfTwo, image);
    // Reached after success and failure alike, since DecodeJpegInto catches the jump and returns;
    // it also frees the row buffer.
    jpeg_destroy_decompress(&info);
    return ok;
}

bool DecodeJpa(const uint8_t* bytes, size_t size, bool powerOfTwo, DecodedImage& image)
{
    if (!bytes || size < kJpaHeaderSize)
        return false;
    // The sizes are little-endian at offsets 4 and 8. Keeping them in 64 bits means the sum below
    // can't wrap, even with both near 4 GiB.
    const uint64_t jpegSize = ReadLe32(bytes + 4);
    const uint64_t alphaSize = ReadLe32(bytes + 8);
    if (kJpaHeaderSize + jpegSize + alphaSize > size)
        return false;
    if (!DecodeJpg(bytes + kJpaHeaderSize, jpegSize, powerOfTwo, image))
        return false;

    // The alpha plane covers the picture without its padding, so the count uses the image size,
    // not the texture size.
    const size_t pixelCount = static_cast<size_t>(image.imageWidth) * image.imageHeight;
    std::vector<uint8_t> alpha(pixelCount);
    uLongf inflated = pixelCount;
    // The plane must inflate to exactly one byte per pixel; a longer or shorter one is refused.
    if (uncompress(alpha.data(), &inflated, bytes + kJpaHeaderSize + jpegSize, alphaSize) != Z_OK ||
        inflated != pixelCount)
        return false;
    for (int y = 0; y < image.imageHeight; ++y) {
        uint8_t* out = CanvasRow(image, y);
        // Alpha rows are tightly packed but canvas rows are not: a picture 100 wide padded to 128
        // has alpha rows 100 bytes apart and canvas rows 512.
        const uint8_t* in = alpha.data() + static_cast<size_t>(y) * image.imageWidth;
        for (int x = 0; x < image.imageWidth; ++x)
            out[x * 4 + 3] = in[x];
    }
    return true;
}
