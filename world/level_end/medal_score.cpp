/*
 * Calculates a level's medal, score and crystal reward, keeping no state between calls. The medal
 * comes first, as its index selects the score's base and its code the crystal entry.
 */
#include "world/level_end/medal_score.h"

#include <algorithm>
#include <cstdint>

#include "engine/data/value_table.h"

namespace {
constexpr int kScoreBase[3] = {1000, 4000, 7000};
constexpr int64_t kScoreMin = 1000;
constexpr int64_t kScoreMax = 15000;
} // namespace

int MedalIndex(int elapsedMs, int timeNorm, int timeHard, int forcedResult)
{
    if (forcedResult >= 1 && forcedResult <= 3)
        return forcedResult - 1;
    // Tested before the normal limit, so a time that meets both gets gold.
    if (int64_t(elapsedMs) <= int64_t(timeHard) * 1000)
        return 2;
    if (int64_t(elapsedMs) < int64_t(timeNorm) * 1000)
        return 1;
    return 0;
}

int LevelScore(int remainingMs, int timeNorm, int timeHard, int medalIndex,
               const std::array<int, 3>& stock, bool relaxed)
{
    const int span = timeNorm - timeHard;
    // Limits of 120 and 60 with 30000 ms left give 30000 * 3 / 60 = 1500, to which gold adds 7000.
    const double timeTerm = span > 0 ? double(remainingMs) * 3.0 / span : 0.0;
    const double weighed = timeTerm + kScoreBase[std::clamp(medalIndex, 0, 2)];
    // Bounded before the cast, because converting a double outside the integer's range is
    // undefined.
    int64_t score = static_cast<int64_t>(std::clamp(weighed, -1e12, 1e12));
    for (const int units : stock)
        score += int64_t(units) * 10;
    score = std::clamp(score, kScoreMin, kScoreMax);
    // Applied after the clamp, so 1000 can drop to 500; 8590 becomes 429 * 10 = 4290.
    if (relaxed)
        score = score / 20 * 10;
    return static_cast<int>(score);
}

std::string CrystalRewardKey(int episode, int oldMedal, int medalCode)
{
    const std::string level = oldMedal <= medalCode ? "_level_repeat_" : "_level_";
    return "ct_crystals_ep" + std::to_string(episode) + level + std::to_string(medalCode);
}

int CrystalReward(const ValueTable* values, int episode, int oldMedal, int medalCode)
{
    return values ? values->GetInt(CrystalRewardKey(episode, oldMedal, medalCode), 1) : 1;
}
