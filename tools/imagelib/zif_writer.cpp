/*
 * Writes a zif file by converting the picture, padded to its texture size, into one raw block,
 * compressing that and putting a header in front. The same pixel code drives the conversion and
 * goes into the header, so the two agree. EncodeZifPixel appends one pixel at a time and can be
 * used alone.
 */
#include "tools/imagelib/zif_writer.h"

namespace {
constexpr uint8_t kSignature[4] = {'Z', 'I', 'F', 1};

// Keeps the top bits of each channel. In 4444, R 128, G 64, B 32, A 255 give 0xF842.
uint16_t PackWord(const uint8_t* p, int pixelCode)
{
    const unsigned r = p[0], g = p[1], b = p[2], a = p[3];
    switch (pixelCode) {
    case kZifArgb4444:
        return static_cast<uint16_t>((a >> 4) << 12 | (r >> 4) << 8 | (g >> 4) << 4 | b >> 4);
    case kZifArgb1555:
        // One alpha bit remains: 128 and above sets it, 127 clears it.
        return static_cast<uint16_t>((a >> 7) << 15 | (r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
    // Other two-byte codes land here as 5-6-5, without alpha.
    default: return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
    }
}
} // namespace

void EncodeZifPixel(const uint8_t* rgba, int pixelCode, std::vector<uint8_t>& out)
{
    const int bpp = ZifBytesPerPixel(pixelCode);
    if (bpp == 2) {
        AppendLe16(out, PackWord(rgba, pixelCode));
        return;
    }
    out.push_back(rgba[2]);
    out.push_back(rgba[1]);
    out.push_back(rgba[0]);
    if (bpp == 4)
        out.push_back(rgba[3]);
}

std::vector<uint8_t> EncodeZif(const RgbaImage& image, const ZifOptions& options)
{
    const int textureWidth = options.textureWidth ? options.textureWidth : image.width;
    const int textureHeight = options.textureHeight ? options.textureHeight : image.height;
    // A picture is never cropped or scaled to fit.
    if (textureWidth < image.width || textureHeight < image.height)
        return {};

    const uint8_t zero[4] = {0, 0, 0, 0};
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(textureWidth) * textureHeight *
                ZifBytesPerPixel(options.pixelCode));
    for (int y = 0; y < textureHeight; ++y) {
        for (int x = 0; x < textureWidth; ++x) {
            // A 100 wide picture in a 128 wide texture gets zero pixels in columns 100 to 127 of
            // each row.
            const bool inside = x < image.width && y < image.height;
            EncodeZifPixel(inside ? image.At(x, y) : zero, options.pixelCode, raw);
        }
    }
    const std::vector<uint8_t> packed = Compress(raw.data(), raw.size());

    // The header is 4 + 2 + 1 + 1 bytes and six 32-bit numbers, 32 in all. The raw size precedes
    // the packed one.
    std::vector<uint8_t> file(kSignature, kSignature + 4);
    AppendLe16(file, static_cast<uint16_t>(options.pixelCode));
    file.push_back(options.composite ? 1 : 0);
    file.push_back(0);
    AppendLe32(file, static_cast<uint32_t>(image.width));
    AppendLe32(file, static_cast<uint32_t>(image.height));
    AppendLe32(file, static_cast<uint32_t>(textureWidth));
    AppendLe32(file, static_cast<uint32_t>(textureHeight));
    AppendLe32(file, static_cast<uint32_t>(raw.size()));
    AppendLe32(file, static_cast<uint32_t>(packed.size()));
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}
