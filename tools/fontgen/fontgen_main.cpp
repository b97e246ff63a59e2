// fontgen: renders a TrueType font into a bitmap-font page and its
// description.
//
//   fontgen <output folder> <name> [--font FILE] [--fallback FILE]
//           [--size PIXELS] [--chars UTF-8] [--advance-mod FACTOR]
//           [--padding TEXELS]
//
// writes <name>.fnt and <name>_0.png; the printable ASCII characters are
// always included; characters the font lacks come from the fallback font.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/text/utf.h"
#include "tools/fontgen/bitmap_font.h"
#include "tools/fontgen/font_description_writer.h"

static int Usage()
{
    std::fprintf(stderr, "usage: fontgen <output folder> <name> [--font FILE] [--fallback FILE]\n"
                         "               [--size PIXELS] [--chars UTF-8] [--advance-mod FACTOR]\n"
                         "               [--padding TEXELS]\n");
    return 2;
}

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string folder = argv[1];
    const std::string name = argv[2];
    BitmapFontOptions options;
    options.characters = PrintableAscii();
    float advanceMod = 0.975f;
    for (int i = 3; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc)
            return Usage();
        const char* value = argv[++i];
        if (option == "--font")
            options.fontFile = value;
        else if (option == "--fallback")
            options.fallbackFile = value;
        else if (option == "--size")
            options.pixelSize = std::atoi(value);
        else if (option == "--chars")
            options.characters += Utf8ToWide(value);
        else if (option == "--advance-mod")
            advanceMod = std::strtof(value, nullptr);
        else if (option == "--padding")
            options.padding = std::atoi(value);
        else
            return Usage();
    }

    BitmapFont font;
    std::string error;
    if (!RenderBitmapFont(options, font, error)) {
        std::fprintf(stderr, "fontgen: %s\n", error.c_str());
        return 1;
    }
    if (!WriteBitmapFontFiles(font, folder, name, advanceMod)) {
        std::fprintf(stderr, "fontgen: cannot write %s in %s\n", name.c_str(), folder.c_str());
        return 1;
    }
    return 0;
}
