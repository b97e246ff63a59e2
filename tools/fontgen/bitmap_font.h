#pragma once

#include <string>
#include <vector>

#include "tools/imagelib/rgba_image.h"

// The sans-serif face of the Debian package fonts-dejavu-core.
inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One glyph's box on the page and its metrics, in page pixels.
struct BitmapGlyph
{
    char16_t id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xOffset = 0;
    // From the line top to the glyph's top row.
    int yOffset = 0;
    int xAdvance = 0;
};

// A font rendered into one page: white glyphs whose alpha is the coverage.
struct BitmapFont
{
    RgbaImage page;
    // Ascender to descender.
    int lineHeight = 0;
    // Line top to baseline.
    int base = 0;
    std::vector<BitmapGlyph> glyphs;
};

struct BitmapFontOptions
{
    std::string fontFile = kDefaultFontFile;
    // A second face for the characters the first lacks (on its baseline and
    // at its size); none when empty.
    std::string fallbackFile;
    int pixelSize = 32;
    // UTF-16 code units, each rendered once; characters the face lacks
    // (and surrogates) are left out.
    std::u16string characters;
    // Empty texels kept around every glyph.
    int padding = 2;
};

// The printable ASCII characters, space to "~".
std::u16string PrintableAscii();

// Renders the characters with FreeType into the smallest power-of-two page
// that holds them (width equal to or twice the height). False, with a
// message, when a face cannot be read or the glyphs do not fit in 4096².
bool RenderBitmapFont(const BitmapFontOptions& options, BitmapFont& font, std::string& error);
