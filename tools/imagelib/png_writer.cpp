/*
 * Encodes a picture as PNG in memory through libpng, in one of several pixel layouts. EncodePng
 * prepares what needs a destructor (palette, row buffer, output) and then calls Write, which
 * converts one row at a time while libpng passes finished bytes to Append. A library error jumps
 * back into Write, which returns false. EncodePng then destroys the library structs and discards
 * the partial output.
 */
#include "tools/imagelib/png_writer.h"

#include <csetjmp>
#include <cstring>
#include <map>

#include <png.h>

namespace {
// The io pointer is the output vector given to png_set_write_fn. libpng calls this repeatedly with
// small pieces, so it must append.
void Append(png_structp png, png_bytep data, png_size_t count)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

// Nothing is buffered here, but a null callback would make libpng use its default flush, which
// expects a stdio file.
void Flush(png_structp) {}

// libpng does not allow its error handler to return. The message is dropped; callers see just an
// empty result.
void JumpOnError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// colours and alphas run in parallel: entry n of both describes one RGBA colour, as PLTE and tRNS
// need it.
struct Palette
{
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    std::vector<uint8_t> indexes; // one per pixel
};

// Numbers distinct RGBA values in order of first appearance, so two pixels that differ only in
// alpha take two entries. On false the palette is left partly filled.
bool BuildPalette(const RgbaImage& image, Palette& palette)
{
    std::map<uint32_t, uint8_t> index;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.At(x, y);
            uint32_t key;
            // The key's byte order depends on the machine, but keys are just compared with each
            // other, so the indexes do not change.
            std::memcpy(&key, p, 4);
            auto it = index.find(key);
            if (it == index.end()) {
                // 256 entries use up indexes 0 to 255; a 257th colour would wrap to 0 in the byte.
                if (index.size() == 256)
                    return false;
                it = index.emplace(key, static_cast<uint8_t>(index.size())).first;
                palette.colours.push_back({p[0], p[1], p[2]});
                palette.alphas.push_back(p[3]);
            }
            palette.indexes.push_back(it->second);
        }
    }
    return true;
}

// bytesPerPixel must match the type and depth (16-bit RGBA is 4 x 2 = 8), because it sizes the row
// that FillRow writes and libpng reads.
struct RowFormat
{
    int colourType;
    int bitDepth;
    int bytesPerPixel;
};

RowFormat FormatOf(PngLayout layout)
{
    switch (layout) {
    case PngLayout::Rgb: return {PNG_COLOR_TYPE_RGB, 8, 3};
    case PngLayout::Grey: return {PNG_COLOR_TYPE_GRAY, 8, 1};
    case PngLayout::GreyAlpha: return {PNG_COLOR_TYPE_GRAY_ALPHA, 8, 2};
    case PngLayout::Palette: return {PNG_COLOR_TYPE_PALETTE, 8, 1};
    case PngLayout::Rgba16: return {PNG_COLOR_TYPE_RGBA, 16, 8};
    default: return {PNG_COLOR_TYPE_RGBA, 8, 4};
    }
}

void FillRow(const RgbaImage& image, const Palette& palette, PngLayout layout, int y, uint8_t* row)
{
    for (int x = 0; x < image.width; ++x) {
        const uint8_t* p = image.At(x, y);
        switch (layout) {
        case PngLayout::Rgb: std::memcpy(row + x * 3, p, 3); break;
        case PngLayout::Grey: row[x] = p[0]; break;
        case PngLayout::GreyAlpha:
            row[x * 2] = p[0];
            row[x * 2 + 1] = p[3];
            break;
        case PngLayout::Palette:
            row[x] = palette.indexes[static_cast<size_t>(y) * image.width + x];
            break;
        case PngLayout::Rgba16:
            // Repeating the byte spreads 0 to 255 over the full 16-bit range: 0x80 becomes 0x8080,
            // and 255 becomes 65535. Equal halves also make byte order irrelevant.
            for (int c = 0; c < 4; ++c)
                row[x * 8 + c * 2] = row[x * 8 + c * 2 + 1] = p[c];
            break;
        default: std::memcpy(row + x * 4, p, 4); break;
        }
    }
}

// Nothing with a destructor lives in this frame, so the error jump is safe.
bool Write(png_structp png, png_infop info, const RgbaImage& image, const Palette& palette,
           PngLayout layout, uint8_t* row, std::vector<uint8_t>& out)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    const RowFormat format = FormatOf(layout);
    png_set_write_fn(png, &out, Append, Flush);
    // The header must be set before the palette and transparency, and png_write_info must write
    // them before the first row.
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), format.bitDepth, format.colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (layout == PngLayout::Palette) {
        png_set_PLTE(png, info, palette.colours.data(), static_cast<int>(palette.colours.size()));
        png_set_tRNS(png, info, palette.alphas.data(), static_cast<int>(palette.alphas.size()),
                     nullptr);
    }
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        FillRow(image, palette, layout, y, row);
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}
} // namespace

std::vector<uint8_t> EncodePng(const RgbaImage& image, PngLayout layout)
{
    Palette palette;
    if (image.width <= 0 || image.height <= 0 ||
        (layout == PngLayout::Palette && !BuildPalette(image, palette)))
        return {};
    // The row is allocated here and not in Write, so a jump cannot skip its destructor.
    std::vector<uint8_t> row(static_cast<size_t>(image.width) * FormatOf(layout).bytesPerPixel);
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpOnError, nullptr);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    // A null info struct skips Write and still reaches the cleanup.
    const bool ok = info && Write(png, info, image, palette, layout, row.data(), out);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    // After a jump, out may already hold the start of a file.
    if (!ok)
        out.clear();
    return out;
}
