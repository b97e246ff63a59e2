// image_seeds <folder>: writes the seed pictures of the decoder targets into
// <folder>/image_<format>/ and <folder>/image_composite/, made by the
// content tools' writers.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/texture_manager.h"
#include "tools/imagelib/image_file.h"
#include "tools/imagelib/jpeg_writer.h"
#include "tools/imagelib/png_writer.h"
#include "tools/imagelib/tga_writer.h"
#include "tools/imagelib/zif_writer.h"

namespace {
// A gradient with a few distinct colours and varied alpha.
RgbaImage Pattern(int width, int height)
{
    // The casts let values wrap at 256: red is 240 at x = 6 and 24 at x = 7. Every third column is
    // opaque; in the others alpha follows 90 * y, so the top row is fully transparent and row 3
    // wraps to 14.
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.Set(x, y, static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60),
                      static_cast<uint8_t>((x + y) % 2 ? 200 : 20),
                      static_cast<uint8_t>(x % 3 == 0 ? 255 : 90 * y));
    }
    return image;
}

// Large flat areas keep the wide backgrounds small on disk.
RgbaImage WidePattern(int width, int height)
{
    // Dividing before multiplying makes the colour step once per 128 by 96 block. At 1280 by 768
    // that is 10 by 8 blocks, with red up to 225 and green up to 210, so nothing wraps.
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.Set(x, y, static_cast<uint8_t>(x / 128 * 25), static_cast<uint8_t>(y / 96 * 30),
                      90, 255);
    }
    return image;
}

// Remembers a failure in one flag without stopping, so the remaining seeds are still written and
// the exit status reports the failure at the end.
class SeedWriter
{
public:
    explicit SeedWriter(std::string root) : m_root(std::move(root)) {}

    bool ok() const { return m_ok; }

    // A `prefix` of 0 or more is put in front of the encoded bytes as a single byte; -1 means
    // none.
    void Write(const std::string& target, const std::string& name, std::vector<uint8_t> bytes,
               int prefix = -1)
    {
        // Empty bytes count as a failed encoding. The test must come before the prefix is
        // inserted, which would make them non-empty.
        if (bytes.empty()) {
            std::fprintf(stderr, "image_seeds: %s/%s did not encode\n", target.c_str(),
                         name.c_str());
            m_ok = false;
            return;
        }
        if (prefix >= 0)
            bytes.insert(bytes.begin(), static_cast<uint8_t>(prefix));
        const std::string folder = m_root + "/" + target;
        // An existing folder is fine; any other failure throws, since this overload takes no error
        // code.
        std::filesystem::create_directories(folder);
        // WriteBytes stands on the left so that it runs even after an earlier failure.
        m_ok = WriteBytes(folder + "/" + name, bytes) && m_ok;
    }

private:
    std::string m_root;
    bool m_ok = true;
};
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: image_seeds <folder>\n");
        return 2;
    }
    SeedWriter seeds(argv[1]);
    // 13 by 7 is smaller than the 16 by 8 texture set below, so those ZIF seeds have a picture
    // that does not fill its texture.
    const RgbaImage small = Pattern(13, 7);

    // Both ends are included and every value between them is tried, so the two constants must stay
    // the ends of one unbroken range.
    for (int code = kZifBgra; code <= kZifBgr; ++code) {
        ZifOptions options;
        options.pixelCode = code;
        options.textureWidth = 16;
        options.textureHeight = 8;
        seeds.Write("image_zif", "code" + std::to_string(code) + ".zif", EncodeZif(small, options));
    }
    ZifOptions flagged;
    flagged.composite = true;
    seeds.Write("image_zif", "composite_flag.zif", EncodeZif(small, flagged));

    seeds.Write("image_jpa", "small.jpa", EncodeJpa(small, 80));
    seeds.Write("image_jpg", "rgb.jpg", EncodeJpeg(small, 80));
    seeds.Write("image_jpg", "grey.jpg", EncodeJpeg(small, 60, JpegColour::Grey));
    seeds.Write("image_jpg", "cmyk.jpg", EncodeJpeg(small, 60, JpegColour::Cmyk));

    // Pairs each layout with its file name; a further layout needs only another row here.
    const struct
    {
        PngLayout layout;
        const char* name;
    } pngs[] = {
        {PngLayout::Rgba, "rgba.png"},       {PngLayout::Rgb, "rgb.png"},
        {PngLayout::Grey, "grey.png"},       {PngLayout::GreyAlpha, "grey_alpha.png"},
        {PngLayout::Palette, "palette.png"}, {PngLayout::Rgba16, "rgba16.png"},
    };
    for (const auto& png : pngs)
        seeds.Write("image_png", png.name, EncodePng(small, png.layout));

    for (int bits : {8, 24, 32})
        seeds.Write("image_tga", std::to_string(bits) + ".tga", EncodeTga(small, bits));

    // Wide backgrounds, each behind the byte that picks its format.
    const RgbaImage wide = WidePattern(1280, 768);
    ZifOptions wideZif;
    wideZif.pixelCode = kZifRgb565;
    seeds.Write("image_composite", "wide.zif", EncodeZif(wide, wideZif), kTextureFileZif);
    seeds.Write("image_composite", "wide.jpg", EncodeJpeg(wide, 50), kTextureFileJpg);
    seeds.Write("image_composite", "wide.jpa", EncodeJpa(wide, 50), kTextureFileJpa);
    // The top bit is set on the format byte here and left clear for small.png below, so the PNG
    // seeds cover both forms of that byte.
    seeds.Write("image_composite", "wide.png", EncodePng(wide, PngLayout::Rgb),
                kTextureFilePng | 0x80);
    seeds.Write("image_composite", "small.png", EncodePng(small), kTextureFilePng);
    // 1 means at least one seed failed, as opposed to 2 for wrong usage.
    return seeds.ok() ? 0 : 1;
}
