#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

// The texts shown to the player, by name, from "StringTable" files of
// "String" elements with "name" and "value" attributes (UTF-8). The first
// value loaded for a name is kept.
class StringTable
{
public:
    StringTable();
    ~StringTable();
    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;

    // Rewrites each text as it is loaded (the fonts turn icon macros into
    // icon codes); none by default. Texts loaded earlier stay as they are,
    // so a macro of an icon registered later keeps its text.
    using TextFilter = std::function<void(std::u16string& text)>;
    void SetTextFilter(TextFilter filter) { m_filter = std::move(filter); }

    // False when the file is missing, malformed or has another root. Each
    // text goes through the filter.
    bool Load(std::string_view name);
    // The text, or an empty one for an unknown name.
    const std::u16string& Get(const std::u16string& name) const;
    const char16_t* GetText(const std::u16string& name) const { return Get(name).c_str(); }
    // The name widened byte by byte.
    const std::u16string& GetByAsciiKey(std::string_view name) const;
    const char16_t* GetTextByAsciiKey(std::string_view name) const
    {
        return GetByAsciiKey(name).c_str();
    }

private:
    std::map<std::u16string, std::u16string, std::less<>> m_texts;
    TextFilter m_filter;
};

extern StringTable* g_stringTable;

// Creates the string table when there is none; returns g_stringTable.
StringTable* CreateStringTable();
