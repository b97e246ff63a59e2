#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One glyph of a font page; every value but the id is normalised by the
// page size (u, width, x offset and advance by the width, v, height and y
// offset by the height), and the advance also carries the font's advance
// factor.
struct FontGlyph
{
    float u = 0.0f;
    float v = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    float advance = 0.0f;
    int32_t id = 0;
};

constexpr uint16_t kNoGlyph = 0xFFFF;
// Glyph indexes are 16 bits wide and kNoGlyph marks a gap.
constexpr int kMaxFontGlyphs = 0xFFFF;

// The metrics of one bitmap font, read from its ".fnt" description.
struct FontDescription
{
    int32_t glyphCount = 0;
    int32_t codeTableSize = 0;
    float lineHeight = 64.0f;
    float advanceFactor = 0.975f;
    float pageWidth = 1024.0f;
    float pageHeight = 1024.0f;
    std::vector<FontGlyph> glyphs;
    // Glyph index per character code below codeTableSize; kNoGlyph for none.
    std::vector<uint16_t> codes;

    // The glyph of that code, or null.
    const FontGlyph* Find(char16_t code) const;
    // The glyph of that code, else the one of "?", else null.
    const FontGlyph* FindOrFallback(char16_t code) const;
};

// Reads "<name>.fnt": root "font", "pages" > "page" with "file", "common"
// with "lineHeight", "advanceMod", "scaleW", "scaleH", and "chars" with
// "count" and up to that many "char" elements. pageName gets the page file
// without its extension. False when any of those elements is missing, the
// count is not positive, or a metric that divides is not positive. Ids
// outside 0-65535 are skipped and the count is capped at kMaxFontGlyphs.
bool ReadFontDescription(std::string_view name, FontDescription& description,
                         std::string& pageName);
