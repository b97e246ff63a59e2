#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fonts/font.h"
#include "engine/fonts/font_colors.h"
#include "engine/fonts/font_icons.h"
#include "engine/fonts/font_text_batch.h"
#include "engine/platform/render_device_vertex.h"

struct Sprite;

// The bitmap fonts ("font1" to "font9"), the font colours and the inline
// icons. Texts are drawn in brackets: SelectFont, BeginText, any number of
// DrawText, EndText; nothing else may be drawn inside one. Without a font,
// measuring gives 0 and drawing does nothing. Main thread only.
class FontManager
{
public:
    FontManager();
    ~FontManager();
    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;

    // "font_colors", then "font1" to "font9"; fonts that fail are skipped.
    bool Load();
    bool LoadFont(const std::string& name);
    int GetFontCount() const { return static_cast<int>(m_fonts.size()); }
    // The number-th font that loaded, counted from 0; font 0 for a number
    // outside them. Nothing changes while no font is loaded.
    void SelectFont(int number);
    Font* GetCurrentFont() const { return m_current; }
    const FontColors& GetColors() const { return m_colors; }

    // Binds the current font's page.
    void BeginText();
    void DrawText(float x, float y, float size, const char16_t* text, uint32_t colour);
    void DrawString(float x, float y, float size, const std::u16string& text, uint32_t colour);
    // Queues the glyphs in the renderer's batch, then the icons.
    void EndText();

    float MeasureWidth(const char16_t* text, float size, bool multiline) const;
    float MeasureStringWidth(const std::u16string& text, float size, bool multiline) const;
    float MeasureHeight(const char16_t* text, float size) const;

    void RegisterIcon(int code, std::string_view name) { m_icons.Register(code, name); }
    int GetIconCode(std::string_view name) const { return m_icons.GetCode(name); }
    int FindIconCode(std::u16string_view macro) const { return m_icons.FindCode(macro); }
    void ReplaceIconMacros(std::u16string& text) const { m_icons.ReplaceMacros(text); }
    Sprite* GetIconSprite(int code) const { return m_icons.GetSprite(code); }

private:
    std::vector<std::unique_ptr<Font>> m_fonts;
    Font* m_current = nullptr;
    FontIcons m_icons;
    FontColors m_colors;
    FontTextBatch m_batch;
    // The glyph corners of the open bracket.
    std::vector<QuadVertex> m_vertices;
};

extern FontManager* g_fontManager;

// Creates the font manager when g_fontManager is null.
void CreateFontManager();

// Turns the icon macros registered with g_fontManager into their codes; no
// change without a font manager. The string table's text filter.
void ReplaceFontIconMacros(std::u16string& text);
