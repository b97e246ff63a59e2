#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/fonts/font_description.h"
#include "engine/fonts/font_text_batch.h"

struct Texture;

// One bitmap font: its description and page texture. Texts are one line of
// UTF-16 code units with these codes: 1-31 an inline icon one size wide;
// "^" and a digit the colour of that slot (keeping the text's alpha); "^s"
// the rest larger; "^" and any other character nothing. A character
// without a glyph is drawn as "?".
class Font
{
public:
    explicit Font(std::string name);

    // Reads "<name>.fnt" and loads its page: the atlas sprite of that name
    // when the page was packed onto a larger texture, else a mipmapped
    // texture of its own.
    bool Load();
    const std::string& GetName() const { return m_name; }
    const FontDescription& GetDescription() const { return m_description; }
    Texture* GetPage() const { return m_page; }

    // A line of size units high: x is its left end, y its vertical middle,
    // colour ARGB. Glyph corners go into the batch until it is full.
    void DrawText(FontTextBatch& batch, float x, float y, float size, std::u16string_view text,
                  uint32_t colour) const;
    // With multiline set, a "\" glyph starts a new line and the widest line
    // counts.
    float MeasureWidth(std::u16string_view text, float size, bool multiline) const;
    // Lines ("\" separated) are one and a half "F" heights apart.
    float MeasureHeight(std::u16string_view text, float size) const;

private:
    std::string m_name;
    FontDescription m_description;
    Texture* m_page = nullptr;
    // Where the page lies on its texture, in UVs.
    float m_uvLeft = 0.0f;
    float m_uvTop = 0.0f;
    float m_uvWidth = 1.0f;
    float m_uvHeight = 1.0f;
};
