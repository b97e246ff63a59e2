/*
 * Turns a PNG held in memory into canvas pixels through libpng. DecodePng creates and destroys the
 * libpng structures, and DecodePngInto does the work between those two steps. libpng pulls its
 * input through ReadFromMemory, which advances the PngSource cursor. The picture is decoded
 * completely into libpng's own rows and only then copied to the canvas.
 */
#include "engine/render/image_png.h"

#include <csetjmp>
#include <cstring>

#include <png.h>

#include "engine/render/decoded_image.h"
#include "engine/render/image_canvas.h"

namespace {
struct PngSource
{
    const uint8_t* bytes;
    size_t size;
    // Never exceeds size; ReadFromMemory relies on that for its subtraction.
    size_t position;
};

// Copies from the bytes; asking past their end is an error.
void ReadFromMemory(png_structp png, png_bytep out, png_size_t count)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // Subtracting avoids the overflow that position + count could have. With size 100 and position
    // 96, a count of 4 passes and 5 is an error.
    if (count > source->size - source->position)
        png_error(png, "read past the end of the data");
    std::memcpy(out, source->bytes + source->position, count);
    source->position += count;
}

// libpng without these prints and then aborts the process.
void JumpOnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Nothing with a destructor lives in this frame, so the error jump is safe.
bool DecodePngInto(png_structp png, png_infop info, PngSource& source, bool powerOfTwo,
                   DecodedImage& image)
{
    // An error in a later libpng call comes back here with a non-zero value and ends the decode.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &source, ReadFromMemory);
    // Set before reading, so that an oversized header fails before memory for its rows is taken.
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_read_png(png, info,
                 PNG_TRANSFORM_STRIP_16 | PNG_TRANSFORM_PACKING | PNG_TRANSFORM_EXPAND |
                     PNG_TRANSFORM_GRAY_TO_RGB,
                 nullptr);
    const int channels = png_get_channels(png, info);
    if (png_get_bit_depth(png, info) != 8 || (channels != 3 && channels != 4))
        return false;
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    if (!PrepareCanvas(image, width, height, powerOfTwo))
        return false;
    png_bytepp rows = png_get_rows(png, info);
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = rows[y];
        uint8_t* out = CanvasRow(image, y);
        for (int x = 0; x < width; ++x, in += channels, out += 4) {
            // libpng delivers R, G, B while the canvas stores B, G, R, A, so red and blue trade
            // places.
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = channels == 4 ? in[3] : 0xFF;
        }
    }
    return true;
}
} // namespace

bool DecodePng(const uint8_t* bytes, size_t size, bool powerOfTwo, DecodedImage& image)
{
    if (!bytes || size == 0)
        return false;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, IgnoreWarning);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    PngSource source{bytes, size, 0};
    const bool ok = info && DecodePngInto(png, info, source, powerOfTwo, image);
    // This also frees the rows that png_read_png allocated, so nothing may keep pointers into
    // them.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return ok;
}
