/*
 * Named values are parsed to float once, at load, and kept beside their source text. The numeric
 * getters go through Find and convert the float, while GetString returns the text. Fallbacks stand
 * in for a missing name, not for a value that fails to parse. The constructor and destructor
 * maintain g_valueTable, so one table should exist at a time.
 */
#include "engine/data/value_table.h"

#include <limits>

#include "engine/data/parse_number.h"
#include "engine/data/table_file.h"

ValueTable* g_valueTable = nullptr;

ValueTable::ValueTable()
{
    g_valueTable = this;
}

ValueTable::~ValueTable()
{
    g_valueTable = nullptr;
}

ValueTable* CreateValueTable()
{
    // The constructor registers the new object in g_valueTable, which is returned below.
    if (!g_valueTable)
        new ValueTable();
    return g_valueTable;
}

bool ValueTable::Load(std::string_view name)
{
    return ReadTableFile(name, "ValueTable", "Value", [this](const char* key, const char* value) {
        // "12.5px" is stored as the number 12.5 and the text "12.5px"; "true" gets the number 0,
        // so GetBool reads it as false.
        m_values.try_emplace(key, Entry{ParseFloatC(value), value});
    });
}

const float* ValueTable::Find(std::string_view name) const
{
    const auto found = m_values.find(name);
    return found != m_values.end() ? &found->second.number : nullptr;
}

float ValueTable::GetFloat(std::string_view name, float fallback) const
{
    const float* value = Find(name);
    return value ? *value : fallback;
}

int ValueTable::GetInt(std::string_view name, int fallback) const
{
    const float* value = Find(name);
    if (!value)
        return fallback;
    // Beyond the int range (or not a number) the cast would be undefined.
    constexpr float kIntLimit = 2147483648.0f;
    // Written with "!" so that NaN lands here too: it is not below 0 and gives 0, while large
    // negatives give the lowest int.
    if (!(*value > -kIntLimit))
        return *value < 0.0f ? std::numeric_limits<int>::min() : 0;
    // 2147483648 is exact as a float, but the highest int is not, hence the comparison with >=.
    if (*value >= kIntLimit)
        return std::numeric_limits<int>::max();
    return static_cast<int>(*value);
}

bool ValueTable::GetBool(std::string_view name, bool fallback) const
{
    const float* value = Find(name);
    return value ? *value != 0.0f : fallback;
}

std::string ValueTable::GetString(std::string_view name, std::string_view fallback) const
{
    const auto found = m_values.find(name);
    // Both branches are views, and the result is a copy that depends on neither the table nor the
    // fallback.
    return std::string(found != m_values.end() ? std::string_view(found->second.text) : fallback);
}
