/*
 * Loads a bitmap font and turns text into glyph quads and icon entries in a caller's batch, or
 * measures it. Load comes first, as it fills the description and the page's UV rectangle that
 * drawing relies on. DrawText and MeasureWidth walk the text alike: icon codes, then caret codes,
 * then glyphs. Glyph sizes are fractions of the page, so the scale factors include the page size.
 */
#include "engine/fonts/font.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/platform/render_device_vertex.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"

constexpr uint32_t kAlphaMask = 0xFF000000u;

static bool IsIconCode(char16_t c)
{
    return c >= 1 && c <= 31;
}

// A caret that begins a two-character code.
static bool IsCodeStart(std::u16string_view text, size_t i)
{
    // A caret at the very end has no second character and is treated as an ordinary glyph.
    return text[i] == u'^' && i + 1 < text.size();
}

Font::Font(std::string name) : m_name(std::move(name)) {}

bool Font::Load()
{
    std::string pageName;
    if (!ReadFontDescription(m_name, m_description, pageName) || !g_textureManager)
        return false;
    // A packed page covers part of a larger texture; its rectangle is kept so that DrawText can
    // map page UVs into it. With a left edge of 0.25 and a width of 0.5, a glyph at u 0.4 lands on
    // 0.45.
    if (Sprite* packed = g_spriteRegistry ? g_spriteRegistry->GetListed(pageName) : nullptr) {
        m_page = packed->m_texture;
        m_uvLeft = packed->m_u1;
        m_uvTop = packed->m_v1;
        m_uvWidth = packed->m_u2 - packed->m_u1;
        m_uvHeight = packed->m_v2 - packed->m_v1;
    } else {
        m_page = g_textureManager->Load(pageName, true);
    }
    if (!m_page)
        LogMissing(LogCategory::Fonts, m_name + ".fnt",
                   "its page picture \"" + pageName + "\" is missing");
    return m_page != nullptr;
}

void Font::DrawText(FontTextBatch& batch, float x, float y, float size, std::u16string_view text,
                    uint32_t colour) const
{
    const FontDescription& d = m_description;
    // Half scales, as the left and right corners are set out from the glyph's centre. With size
    // 32, line height 64 and a page 1024 wide, hx is 256; a 32-pixel glyph has width 1/32, so a is
    // 8 and the glyph is 16 wide.
    float hx = size * d.pageWidth / d.lineHeight / 2.0f;
    float hy = size * d.pageHeight / d.lineHeight / 2.0f;
    float pen = x;
    float lineTop = y + size / 2.0f;
    const uint32_t alpha = colour & kAlphaMask;
    uint32_t current = colour;

    for (size_t i = 0; i < text.size() && batch.vertexCount < batch.capacity; ++i) {
        const char16_t c = text[i];
        if (IsIconCode(c)) {
            // Icons get white with the text's alpha: colour 0x80FF0000 gives 0x80FFFFFF.
            batch.icons.push_back({c, pen, lineTop + 0.01f * size, size, ~kAlphaMask | alpha});
            pen += size;
            continue;
        }
        if (IsCodeStart(text, i)) {
            const char16_t code = text[++i];
            if (code >= u'0' && code <= u'9' && batch.colors)
                current = (batch.colors->Get(code - u'0') & ~kAlphaMask) | alpha;
            else if (code == u's') {
                hx += d.pageWidth / d.lineHeight;
                hy += d.pageHeight / d.lineHeight;
                pen -= 0.1f * size;
                lineTop += 4.0f;
            }
            continue;
        }
        const FontGlyph* glyph = d.FindOrFallback(c);
        if (!glyph)
            continue;
        const float a = hx * glyph->width;
        const float b = hy * glyph->height;
        const float advance = hx * glyph->advance;
        // a and advance are both halves: with a 8 and advance 10, the centre is 9 right of the
        // pen, and the pen then moves 20.
        const float centre = pen + (a + advance) / 2.0f;
        // y grows upwards here, so the offset is subtracted and the lower corners lie 2b below
        // top.
        const float top = lineTop - 2.0f * hy * glyph->yOffset;
        const float u1 = m_uvLeft + glyph->u * m_uvWidth;
        const float v1 = m_uvTop + glyph->v * m_uvHeight;
        const float u2 = u1 + glyph->width * m_uvWidth;
        const float v2 = v1 + glyph->height * m_uvHeight;
        QuadVertex* q = batch.vertices + batch.vertexCount;
        q[0] = {centre - a, top, 1.0f, current, u1, v1};
        q[1] = {centre + a, top, 1.0f, current, u2, v1};
        q[2] = {centre + a, top - 2.0f * b, 1.0f, current, u2, v2};
        q[3] = {centre - a, top - 2.0f * b, 1.0f, current, u1, v2};
        batch.vertexCount += 4;
        pen += 2.0f * advance;
    }
}

float Font::MeasureWidth(std::u16string_view text, float size, bool multiline) const
{
    const FontDescription& d = m_description;
    const float startScale = size * d.pageWidth / d.lineHeight;
    float scale = startScale;
    float width = 0.0f;
    float widest = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsIconCode(c)) {
            width += size;
            continue;
        }
        if (IsCodeStart(text, i)) {
            if (text[++i] == u's')
                scale += d.pageWidth / d.lineHeight;
            continue;
        }
        const FontGlyph* glyph = d.FindOrFallback(c);
        if (!glyph)
            continue;
        // The break depends on the glyph found: in a font without a "\" glyph the fallback has
        // another id, and no line ends here.
        if (multiline && glyph->id == u'\\') {
            widest = std::max(widest, width);
            width = 0.0f;
            scale = startScale;
            continue;
        }
        width += glyph->advance * scale;
    }
    return std::max(widest, width);
}

float Font::MeasureHeight(std::u16string_view text, float size) const
{
    const FontDescription& d = m_description;
    const float lines = 1.0f + static_cast<float>(std::count(text.begin(), text.end(), u'\\'));
    const FontGlyph* f = d.FindOrFallback(u'F');
    // Without "F" and "?", a line is the text size high.
    const float lineHeight = f ? f->height * size * d.pageHeight / d.lineHeight : size;
    // Three lines take 3 + 0.5 * 2 = 4 line heights.
    return lineHeight * (lines + 0.5f * (lines - 1.0f));
}
