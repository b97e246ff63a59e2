#pragma once

#include <map>
#include <string>
#include <string_view>

// Numbers by name (sizes, costs, rewards), from "ValueTable" files of
// "Value" elements with "name" and "value" attributes; each value's text is
// kept too. The first value loaded for a name is kept.
class ValueTable
{
public:
    ValueTable();
    ~ValueTable();
    ValueTable(const ValueTable&) = delete;
    ValueTable& operator=(const ValueTable&) = delete;

    // False when the file is missing, malformed or has another root.
    bool Load(std::string_view name);
    float GetFloat(std::string_view name, float fallback) const;
    // Truncated toward zero.
    int GetInt(std::string_view name, int fallback) const;
    bool GetBool(std::string_view name, bool fallback) const;
    // The value attribute as it stands in the file.
    std::string GetString(std::string_view name, std::string_view fallback) const;

private:
    struct Entry
    {
        float number;
        std::string text;
    };

    const float* Find(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> m_values;
};

extern ValueTable* g_valueTable;

// Creates the value table when there is none; returns g_valueTable.
ValueTable* CreateValueTable();
