/*
 * Keeps two maps keyed by icon code, one of sprites and one of macro texts, which Register fills
 * together. Lookups by name build the macro first and search the texts, while drawing asks for the
 * sprite by code. Registering a code again replaces both entries.
 */
#include "engine/fonts/font_icons.h"

#include "engine/render/sprite_registry.h"
#include "engine/text/utf.h"

constexpr int kNoIconCode = 32;

std::u16string FontIcons::MacroOf(std::string_view name)
{
    // ASCII only: a locale's own rules ("i" to a dotted capital) would break
    // the macros the string tables are written with.
    std::string macro = "%";
    for (char c : name)
        macro += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    macro += '%';
    return Utf8ToWide(macro);
}

void FontIcons::Register(int code, std::string_view name)
{
    m_sprites[code] =
        g_spriteRegistry ? g_spriteRegistry->Get("icon_" + std::string(name)) : nullptr;
    m_macros[code] = MacroOf(name);
}

int FontIcons::GetCode(std::string_view name) const
{
    return FindCode(MacroOf(name));
}

int FontIcons::FindCode(std::u16string_view macro) const
{
    for (const auto& [code, text] : m_macros)
        if (text == macro)
            return code;
    return kNoIconCode;
}

void FontIcons::ReplaceMacros(std::u16string& text) const
{
    for (const auto& [code, macro] : m_macros) {
        const std::u16string replacement(1, static_cast<char16_t>(code));
        // The search goes on one past the replacement, which is a single character, so this loop
        // does not scan it again. With code 5, "a%FOOD%b" becomes three characters.
        for (size_t at = text.find(macro); at != std::u16string::npos;
             at = text.find(macro, at + 1))
            text.replace(at, macro.size(), replacement);
    }
}

Sprite* FontIcons::GetSprite(int code) const
{
    const auto found = m_sprites.find(code);
    return found == m_sprites.end() ? nullptr : found->second;
}
