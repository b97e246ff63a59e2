#include "world/tables/symbols_table.h"

#include <string>

#include "engine/fonts/font_manager.h"
#include "world/tables/description_tables_reader.h"

void LoadSymbols()
{
    int code = 0;
    ReadDescTable("symbols", "SymbolTable", "Symbol", [&code](const XmlDocument& document) {
        ++code;
        const std::string name = document.GetString("name");
        // An empty name would make "%%" a macro and eat the percent signs
        // of format texts.
        if (code <= kMaxSymbols && !name.empty() && g_fontManager)
            g_fontManager->RegisterIcon(code, name);
    });
}
