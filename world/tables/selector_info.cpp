/*
 * Keeps selector placements in a map keyed by sprite name, rebuilt from XML on each load; pointers
 * from a lookup last only until the next load clears the map.
 */
#include "world/tables/selector_info.h"

#include <map>
#include <string>

#include "world/tables/description_tables_reader.h"

namespace {

std::map<std::string, SelectorInfo, std::less<>> g_selectorInfo;

} // namespace

void LoadSelectorInfo()
{
    g_selectorInfo.clear();
    ReadDescTable("selector_info", "Selectors", "Object", [](const XmlDocument& document) {
        // The fourth member isn't listed, so it keeps its default of 0.
        g_selectorInfo[document.GetString("spr")] = {document.GetFloat("x", 0.0f),
                                                     document.GetFloat("y", 0.0f),
                                                     document.GetFloat("w", 0.0f)};
    });
}

const SelectorInfo* FindSelectorInfo(std::string_view sprite)
{
    return FindDescByKey(g_selectorInfo, sprite);
}
