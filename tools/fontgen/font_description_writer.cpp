/*
 * Builds the XML description of a rendered font and stores it beside its page.
 * WriteFontDescription only composes text, while WriteBitmapFontFiles encodes the page and writes
 * both files. It forms the page's file name once and uses it for the image and for the reference
 * in the XML, so the two agree.
 */
#include "tools/fontgen/font_description_writer.h"

#include <charconv>

#include "tools/imagelib/image_file.h"
#include "tools/imagelib/png_writer.h"

// The shortest text that reads back as the value, whatever the locale.
static std::string FloatText(float value)
{
    char text[32];
    // to_chars adds no terminating zero, so the string is cut at the returned end: 0.975f gives
    // "0.975".
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string WriteFontDescription(const BitmapFont& font, const std::string& pageFile,
                                 float advanceMod)
{
    std::string out = "<?xml version=\"1.0\"?>\n<font>\n";
    out += "  <pages><page id=\"0\" file=\"" + pageFile + "\"/></pages>\n";
    out += "  <common lineHeight=\"" + std::to_string(font.lineHeight) + "\" base=\"" +
           std::to_string(font.base) + "\" advanceMod=\"" + FloatText(advanceMod) + "\" scaleW=\"" +
           std::to_string(font.page.width) + "\" scaleH=\"" + std::to_string(font.page.height) +
           "\" pages=\"1\"/>\n";
    out += "  <chars count=\"" + std::to_string(font.glyphs.size()) + "\">\n";
    for (const BitmapGlyph& g : font.glyphs) {
        // The id is written as a decimal number, so "A" becomes 65. The page is 0 throughout
        // because a BitmapFont has a single page.
        out += "    <char id=\"" + std::to_string(g.id) + "\" x=\"" + std::to_string(g.x) +
               "\" y=\"" + std::to_string(g.y) + "\" width=\"" + std::to_string(g.width) +
               "\" height=\"" + std::to_string(g.height) + "\" xoffset=\"" +
               std::to_string(g.xOffset) + "\" yoffset=\"" + std::to_string(g.yOffset) +
               "\" xadvance=\"" + std::to_string(g.xAdvance) + "\" page=\"0\"/>\n";
    }
    out += "  </chars>\n</font>\n";
    return out;
}

bool WriteBitmapFontFiles(const BitmapFont& font, const std::string& folder,
                          const std::string& name, float advanceMod)
{
    const std::string pageFile = name + "_0.png";
    const std::vector<uint8_t> png = EncodePng(font.page);
    const std::string description = WriteFontDescription(font, pageFile, advanceMod);
    // The page goes first, and the chain stops at the first failure, so no description is written
    // for a page that could not be encoded or stored.
    return !png.empty() && WriteBytes(folder + "/" + pageFile, png) &&
           WriteBytes(folder + "/" + name + ".fnt",
                      std::vector<uint8_t>(description.begin(), description.end()));
}
