/*
 * Loads the start-up tables in order and keeps the inline-icon codes of the resources for later
 * look-ups.
 */
#include "world/tables/game_tables.h"

#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/fonts/font_manager.h"
#include "world/tables/description_tables.h"

namespace {

constexpr int kNoIconCode = 32;
// The order is that of the resource indexes, so "wood" must stay at 1.
constexpr const char* kResourceSymbols[kResourceCount] = {"food", "wood", "gold"};

int g_resourceIconCodes[kResourceCount] = {kNoIconCode, kNoIconCode, kNoIconCode};

} // namespace

void LoadResourceIcons()
{
    // Without a font manager every code goes back to 32, so this has to run again once there is
    // one.
    for (int i = 0; i < kResourceCount; ++i)
        g_resourceIconCodes[i] =
            g_fontManager ? g_fontManager->GetIconCode(kResourceSymbols[i]) : kNoIconCode;
}

bool LoadGameTables()
{
    if (!LoadDescriptionTables() || !g_valueTable || !g_valueTable->Load("costs") ||
        !g_valueTable->Load("interface") || !g_stringTable->Load("story"))
        return false;
    LoadResourceIcons();
    return true;
}

int GetResourceIconCode(int resource)
{
    return resource >= 0 && resource < kResourceCount ? g_resourceIconCodes[resource] : kNoIconCode;
}
