#pragma once

#include <map>
#include <string>
#include <string_view>

struct Sprite;

// The inline icons: character codes 1-31 in a text draw the sprite
// registered for the code, and string tables name them by macros such as
// "%FOOD%".
class FontIcons
{
public:
    // The sprite is "icon_<name>" (null when there is none); the macro is the
    // name upper-cased (ASCII) between two "%".
    void Register(int code, std::string_view name);
    // The code whose macro is the name's; 32 (a space) when none is.
    int GetCode(std::string_view name) const;
    // The code whose macro equals the text; 32 when none does.
    int FindCode(std::u16string_view macro) const;
    // Replaces every macro by its code, icon by icon in code order.
    void ReplaceMacros(std::u16string& text) const;
    Sprite* GetSprite(int code) const;

private:
    static std::u16string MacroOf(std::string_view name);

    std::map<int, Sprite*> m_sprites;
    std::map<int, std::u16string> m_macros;
};
