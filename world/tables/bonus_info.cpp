/*
 * Keeps the bonus records in a fixed array, filled by id from "bonus_params" and handed out by
 * index.
 */
#include "world/tables/bonus_info.h"

#include "engine/text/utf.h"
#include "world/tables/description_tables_reader.h"

namespace {

BonusInfo g_bonuses[kBonusCount];

} // namespace

bool LoadBonusInfo()
{
    // Reset first, so a bonus the file leaves out has its default 10 seconds even after a second
    // load.
    for (BonusInfo& bonus : g_bonuses)
        bonus = {};
    return ReadDescTable("bonus_params", "BonusDesc", "Bonus", [](const XmlDocument& document) {
        const int id = document.GetInt("id", 0);
        // An element without "id" reads as 0 and fills the first bonus.
        if (id < 0 || id >= kBonusCount)
            return;
        BonusInfo& bonus = g_bonuses[id];
        bonus.pic = document.GetString("pic");
        bonus.sound = document.GetString("sound");
        bonus.desc = Utf8ToWide(document.GetString("desc"));
        bonus.time = document.GetInt("time", 0);
        bonus.level = document.GetInt("level", 0);
    });
}

const BonusInfo* GetBonusInfo(int index)
{
    return index >= 0 && index < kBonusCount ? &g_bonuses[index] : nullptr;
}
