/*
 * Answers the map's questions about a progress record and does its small texture-name and scroll
 * sums. Medals are read through MedalOf, which checks the range and clamps the value, so the
 * target, unlocking and gold-count rules can ask about levels that do not exist. Nothing here
 * changes the record.
 */
#include "screens/map/map_rules.h"

#include <algorithm>

#include "engine/text/format.h"
#include "world/tables/profile_progress.h"

namespace {

constexpr int kLevelsPerEpisode = ProfileProgress::kLevelsUsed;

const LevelRecord* RecordOf(const ProfileProgress& progress, int episode, int level)
{
    // Numbers start at 1 and the array at 0, so 0 has to be refused as well as numbers past the
    // end.
    if (episode < 1 || episode > ProfileProgress::kEpisodes || level < 1 ||
        level > ProfileProgress::kLevelSlots)
        return nullptr;
    return &progress.levels[episode - 1][level - 1];
}

} // namespace

const ProfileProgress& MapProgress()
{
    static const ProfileProgress none;
    const ProfileProgress* progress = CurrentProgress();
    return progress ? *progress : none;
}

int MedalOf(const ProfileProgress& progress, int episode, int level)
{
    const LevelRecord* record = RecordOf(progress, episode, level);
    // Clamping keeps a stored value outside 0 to 3 from reaching callers that use the medal as an
    // array index.
    return record ? std::clamp(record->medal, 0, ProfileProgress::kMedalGold) : 0;
}

MapTarget FindTarget(const ProfileProgress& progress)
{
    // The record counts from 0 and a negative value is taken as 0. A stored episode 0 and level 9
    // become episode 1, level 10, and the next level is then episode 2, level 1.
    const MapTarget last{std::max(progress.lastEpisode, 0) + 1,
                         std::max(progress.lastLevel, 0) + 1};
    MapTarget next{last.episode, last.level + 1};
    if (next.level > kLevelsPerEpisode)
        next = {last.episode + 1, 1};
    // After the last episode the next level lies outside the record and reads as no medal, so the
    // target moves one episode past the end.
    if (MedalOf(progress, last.episode, last.level) > 0 &&
        MedalOf(progress, next.episode, next.level) == 0)
        return next;
    return last;
}

bool PreviousHasMedal(const ProfileProgress& progress, int episode, int level)
{
    if (level > 1)
        return MedalOf(progress, episode, level - 1) > 0;
    if (episode > 1)
        return MedalOf(progress, episode - 1, kLevelsPerEpisode) > 0;
    return true;
}

int CountGoldMedals(const ProfileProgress& progress, int episode)
{
    int gold = 0;
    for (int level = 1; level <= kLevelsPerEpisode; ++level)
        gold += MedalOf(progress, episode, level) == ProfileProgress::kMedalGold ? 1 : 0;
    return gold;
}

std::string WonderStageTexture(std::string_view texture, int stage)
{
    // "wonder_01" with stage 3 becomes "wonder_03".
    std::string name(texture.substr(0, texture.size() >= 2 ? texture.size() - 2 : texture.size()));
    std::string digits;
    FormatString(digits, "%02d", stage);
    return name + digits;
}

float ClampScroll(float x, float left, float right, float halfWidth)
{
    // With edges at -1000 and 1000 and a half width of 500, the offset stays between -500 and 500.
    // On a map narrower than the view the limits cross and the second test wins.
    if (x > -left - halfWidth)
        x = -left - halfWidth;
    if (x < halfWidth - right)
        x = halfWidth - right;
    return x;
}
