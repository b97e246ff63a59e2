/*
 * Keeps the briefing placements and the substitute pictures in two maps keyed by sprite name, both
 * emptied and refilled by each load.
 */
#include "world/tables/briefing_info.h"

#include <map>

#include "world/tables/description_tables_reader.h"

namespace {

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, BriefingInfo, std::less<>> g_briefingInfo;
std::map<std::string, std::string, std::less<>> g_briefingSubstitutes;
// Returned by reference for a sprite without a substitute, so it has to outlive the call.
const std::string kNoSubstitute;

} // namespace

void LoadBriefingInfo()
{
    g_briefingInfo.clear();
    g_briefingSubstitutes.clear();
    ReadDescTable("briefing_info", "BriefInfo", "Object", [](const XmlDocument& document) {
        const std::string sprite = document.GetString("spr");
        // Attributes that are left out become 0.
        g_briefingInfo[sprite] = {document.GetFloat("x", 0.0f), document.GetFloat("y", 0.0f),
                                  document.GetFloat("w", 0.0f), document.GetFloat("h", 0.0f)};
        if (document.HasAttribute("subst"))
            g_briefingSubstitutes[sprite] = document.GetString("subst");
    });
}

const BriefingInfo* FindBriefingInfo(std::string_view sprite)
{
    return FindDescByKey(g_briefingInfo, sprite);
}

const std::string& GetBriefingSubstitute(std::string_view sprite)
{
    const std::string* found = FindDescByKey(g_briefingSubstitutes, sprite);
    return found ? *found : kNoSubstitute;
}
