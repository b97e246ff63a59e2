// imagetool: converts a picture into one of the game's formats.
//   imagetool <input> <output> [--code N] [--texture WxH] [--quality Q]
//             [--bits N] [--composite]
// The output format follows the output's extension (zif, jpa, jpg, png,
// tga). --composite arranges a 1280 x 768 (2560 x 1536) background into its
// square layout first; name the output "_<name>_comp.<ext>", or write a zif,
// whose composite flag it sets.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/imagelib/composite_writer.h"
#include "tools/imagelib/image_file.h"
#include "tools/imagelib/jpeg_writer.h"
#include "tools/imagelib/png_writer.h"
#include "tools/imagelib/tga_writer.h"
#include "tools/imagelib/zif_writer.h"

namespace {
// Choices from the command line. An option that the output format has no use for is ignored:
// quality matters to jpg and jpa, bits to tga, and zif to zif output, except its composite flag,
// which main reads for any format.
struct Options
{
    std::string input;
    std::string output;
    ZifOptions zif;
    int quality = 90;
    int bits = 32;
};

// Returns the exit status for a bad command line, 2, so that main can return the call directly;
// failures while converting give 1.
int Usage()
{
    std::fprintf(stderr,
                 "usage: imagetool <input> <output> [--code N] [--texture WxH] [--quality Q] "
                 "[--bits N] [--composite]\n");
    return 2;
}

// The two paths must come first; options may follow in any order, and a repeated one overrides the
// earlier value. Numbers are not checked here: atoi turns a word without digits into 0, which for
// bits makes EncodeTga return nothing.
bool ParseArguments(int argc, char** argv, Options& options)
{
    if (argc < 3)
        return false;
    options.input = argv[1];
    options.output = argv[2];
    for (int i = 3; i < argc; ++i) {
        // An option that needs a value but stands last matches no branch and ends in the final
        // else as an error.
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--composite") == 0)
            options.zif.composite = true;
        else if (std::strcmp(argv[i], "--code") == 0 && hasValue)
            options.zif.pixelCode = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--quality") == 0 && hasValue)
            options.quality = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--bits") == 0 && hasValue)
            options.bits = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--texture") == 0 && hasValue) {
            // Both numbers must be read: "256x128" passes, while "256" converts just one and is
            // refused.
            if (std::sscanf(argv[++i], "%dx%d", &options.zif.textureWidth,
                            &options.zif.textureHeight) != 2)
                return false;
        } else
            return false;
    }
    return true;
}

// Picks the encoder by the exact lower-case extension of the output. An unknown one gives an empty
// result, the same sign the encoders use for failure, so main needs a single test.
std::vector<uint8_t> Encode(const RgbaImage& image, const Options& options)
{
    const std::string extension = options.output.substr(options.output.find_last_of('.') + 1);
    if (extension == "zif")
        return EncodeZif(image, options.zif);
    if (extension == "jpa")
        return EncodeJpa(image, options.quality);
    if (extension == "jpg")
        return EncodeJpeg(image, options.quality);
    if (extension == "png")
        return EncodePng(image);
    if (extension == "tga")
        return EncodeTga(image, options.bits);
    return {};
}
} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseArguments(argc, argv, options))
        return Usage();
    RgbaImage image;
    if (!ReadImageFile(options.input, image)) {
        std::fprintf(stderr, "imagetool: cannot read %s\n", options.input.c_str());
        return 1;
    }
    // Arranging comes before encoding, so a texture size given for a zif is compared with the
    // square: a 1280x768 source needs at least 1024x1024.
    if (options.zif.composite) {
        image = ArrangeCompositeSource(image);
        if (image.pixels.empty()) {
            std::fprintf(stderr, "imagetool: %s is not 1280x768 or 2560x1536\n",
                         options.input.c_str());
            return 1;
        }
    }
    const std::vector<uint8_t> bytes = Encode(image, options);
    // The empty test comes first, so a failed encoding never opens the output and an existing file
    // there stays as it was.
    if (bytes.empty() || !WriteBytes(options.output, bytes)) {
        std::fprintf(stderr, "imagetool: cannot write %s\n", options.output.c_str());
        return 1;
    }
    return 0;
}
