// contentgen: makes one generated content file from its manifest.
//   contentgen picture <manifest> <output> [--font <fnt>] [--atlas <xml>]
//   contentgen sound <manifest> <output>
// Pictures take "format" and "layout" (composite or not) from the manifest;
// labels are drawn in the given generated font.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/artgen/label_font.h"
#include "tools/contentgen/manifest.h"
#include "tools/contentgen/picture_encoding.h"
#include "tools/contentgen/picture_maker.h"
#include "tools/contentgen/sound_maker.h"
#include "tools/imagelib/image_file.h"

namespace {
// Misuse of the command line returns 2; failures while making or writing a file return 1.
int Usage()
{
    std::fprintf(stderr,
                 "usage: contentgen picture <manifest> <output> [--font <fnt>] [--atlas <xml>]\n"
                 "       contentgen sound <manifest> <output>\n");
    return 2;
}

// Options come in pairs after the program, command, manifest and output, hence the start at 4. A
// repeated option takes its last value.
bool MakePictureFile(const Manifest& manifest, int argc, char** argv, std::vector<uint8_t>& bytes,
                     std::string& error)
{
    std::string fontPath;
    std::string atlasPath;
    for (int i = 4; i < argc; i += 2) {
        if (i + 1 >= argc) {
            error = "missing value after " + std::string(argv[i]);
            return false;
        }
        if (std::strcmp(argv[i], "--font") == 0)
            fontPath = argv[i + 1];
        else if (std::strcmp(argv[i], "--atlas") == 0)
            atlasPath = argv[i + 1];
        else {
            error = "unknown option " + std::string(argv[i]);
            return false;
        }
    }
    // The font must outlive MakePicture, which gets a pointer to it, or null when no font was
    // asked for.
    LabelFont font;
    if (!fontPath.empty() && !font.Load(fontPath)) {
        error = "cannot read the font " + fontPath;
        return false;
    }
    RgbaImage image;
    // Encoding runs only when the picture was made. Any layout other than "composite", a missing
    // one included, counts as not composite.
    return MakePicture(manifest, fontPath.empty() ? nullptr : &font, atlasPath, image, error) &&
           EncodePicture(image, manifest.Get("format"), manifest.Get("layout") == "composite",
                         bytes, error);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return Usage();
    const std::string command = argv[1];
    if (command != "picture" && command != "sound")
        return Usage();
    Manifest manifest;
    std::string error;
    std::vector<uint8_t> bytes;
    // The sound command takes no options. An extra argument makes this false without setting a
    // message, which is why an empty error is reported as "bad arguments" below.
    const bool made = manifest.Load(argv[2], error) &&
                      (command == "picture" ? MakePictureFile(manifest, argc, argv, bytes, error)
                                            : argc == 4 && MakeSound(manifest, bytes, error));
    if (!made) {
        std::fprintf(stderr, "contentgen: %s: %s\n", argv[2],
                     error.empty() ? "bad arguments" : error.c_str());
        return 1;
    }
    // The whole content is built in memory first, so a failed run never reaches the output path
    // and an older file there stays as it was.
    if (!WriteBytes(argv[3], bytes)) {
        std::fprintf(stderr, "contentgen: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
