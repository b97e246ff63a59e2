/*
 * Named UTF-8 texts from table files are held here as UTF-16 and looked up by name. Load converts
 * each value, runs it through the filter if one is set, and stores it. The constructor and
 * destructor maintain g_stringTable, so one table should exist at a time.
 */
#include "engine/data/string_table.h"

#include "engine/data/table_file.h"
#include "engine/text/utf.h"

StringTable* g_stringTable = nullptr;

// Get returns a reference, so the text for unknown names must outlive the call.
static const std::u16string kNoText;

StringTable::StringTable()
{
    g_stringTable = this;
}

StringTable::~StringTable()
{
    g_stringTable = nullptr;
}

StringTable* CreateStringTable()
{
    // The constructor stores the pointer in g_stringTable, so the result of new is not lost.
    if (!g_stringTable)
        new StringTable();
    return g_stringTable;
}

bool StringTable::Load(std::string_view name)
{
    return ReadTableFile(name, "StringTable", "String", [this](const char* key, const char* value) {
        std::u16string text = Utf8ToWide(value);
        if (m_filter)
            m_filter(text);
        // try_emplace leaves an existing entry alone. Entries are never erased, so references from
        // Get last as long as the table.
        m_texts.try_emplace(Utf8ToWide(key), std::move(text));
    });
}

const std::u16string& StringTable::Get(const std::u16string& name) const
{
    const auto found = m_texts.find(name);
    return found != m_texts.end() ? found->second : kNoText;
}

const std::u16string& StringTable::GetByAsciiKey(std::string_view name) const
{
    return Get(NarrowToWide(name));
}
