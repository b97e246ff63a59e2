#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tools/artgen/colour.h"

// A generated bitmap font (".fnt" description and its first page) used to
// draw labels into pictures. Glyphs are read from the page's alpha.
class LabelFont
{
public:
    // False when the description or its page cannot be read.
    bool Load(const std::string& fntPath);

    float MeasureWidth(std::u16string_view text, float pixelHeight) const;
    // One line whose box of pixelHeight is centred on (centreX, centreY).
    void DrawCentred(RgbaImage& image, std::u16string_view text, float centreX, float centreY,
                     float pixelHeight, Colour colour) const;

private:
    struct Glyph
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int xoffset = 0;
        int yoffset = 0;
        int xadvance = 0;
    };

    // The glyph of the character, else that of "?", else null.
    const Glyph* Find(char16_t c) const;
    float SampleAlpha(float x, float y) const;
    void DrawGlyph(RgbaImage& image, const Glyph& glyph, float left, float top, float scale,
                   Colour colour) const;

    std::map<char16_t, Glyph> m_glyphs;
    float m_lineHeight = 0;
    RgbaImage m_page;
};
