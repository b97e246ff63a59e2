/*
 * Writes an 18-byte TGA header followed by raw pixels, walking the picture's rows backwards
 * because the file starts at the bottom.
 */
#include "tools/imagelib/tga_writer.h"

std::vector<uint8_t> EncodeTga(const RgbaImage& image, int bitsPerPixel)
{
    if ((bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32) || image.width <= 0 ||
        image.height <= 0 || image.width > 0xFFFF || image.height > 0xFFFF)
        return {};
    // Image type 3 is uncompressed grey, 2 is true colour. The zeros mean no id text, no colour
    // map and an origin at 0, 0.
    std::vector<uint8_t> file = {
        0, 0, static_cast<uint8_t>(bitsPerPixel == 8 ? 3 : 2), 0, 0, 0, 0, 0, 0, 0, 0, 0};
    AppendLe16(file, static_cast<uint16_t>(image.width));
    AppendLe16(file, static_cast<uint16_t>(image.height));
    file.push_back(static_cast<uint8_t>(bitsPerPixel));
    file.push_back(bitsPerPixel == 32 ? 8 : 0); // alpha bits, bottom-left origin
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.At(x, y);
            if (bitsPerPixel == 8) {
                // Grey files carry alpha, not brightness.
                file.push_back(p[3]);
                continue;
            }
            file.insert(file.end(), {p[2], p[1], p[0]});
            if (bitsPerPixel == 32)
                file.push_back(p[3]);
        }
    }
    return file;
}
