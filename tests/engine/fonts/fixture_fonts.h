#pragma once

#include <string>
#include <vector>

// Hand-made font descriptions over one page of kPageWidth x kPageHeight.
constexpr int kPageWidth = 256;
constexpr int kPageHeight = 128;

struct GlyphSpec
{
    int id;
    int x;
    int width;
    int height;
    int yOffset;
    int xAdvance;
};

// Line height 64: at size 32 every pixel value is drawn half as large.
// "?" and "F" are as wide as their advance, so they start at the pen.
inline const std::vector<GlyphSpec> kFixtureGlyphs = {
    {'?', 0, 20, 40, 10, 20},    {'F', 20, 20, 40, 10, 20},  {'a', 40, 16, 30, 20, 18},
    {'b', 56, 18, 40, 10, 20},   {'c', 74, 16, 30, 20, 16},  {'d', 90, 18, 40, 10, 20},
    {'\\', 108, 12, 40, 10, 12}, {'^', 120, 14, 16, 10, 16}, {' ', 0, 0, 0, 0, 16},
};

// The glyphs without those of the given characters.
inline std::vector<GlyphSpec> FixtureGlyphsWithout(const std::string& left)
{
    std::vector<GlyphSpec> glyphs;
    for (const GlyphSpec& g : kFixtureGlyphs)
        if (left.find(static_cast<char>(g.id)) == std::string::npos)
            glyphs.push_back(g);
    return glyphs;
}

inline std::string CharElement(const GlyphSpec& g)
{
    return "<char id=\"" + std::to_string(g.id) + "\" x=\"" + std::to_string(g.x) +
           "\" y=\"0\" width=\"" + std::to_string(g.width) + "\" height=\"" +
           std::to_string(g.height) + "\" xoffset=\"3\" yoffset=\"" + std::to_string(g.yOffset) +
           "\" xadvance=\"" + std::to_string(g.xAdvance) + "\"/>";
}

// A ".fnt" description of the glyphs on the page "page.png".
inline std::string FixtureFont(const std::vector<GlyphSpec>& glyphs,
                               const std::string& advanceMod = "1")
{
    std::string chars;
    for (const GlyphSpec& g : glyphs)
        chars += CharElement(g);
    return "<font><pages><page id=\"0\" file=\"page.png\"/></pages>"
           "<common lineHeight=\"64\" advanceMod=\"" +
           advanceMod + "\" scaleW=\"" + std::to_string(kPageWidth) + "\" scaleH=\"" +
           std::to_string(kPageHeight) + "\"/><chars count=\"" + std::to_string(glyphs.size()) +
           "\">" + chars + "</chars></font>";
}
