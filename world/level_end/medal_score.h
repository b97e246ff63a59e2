#pragma once

#include <array>
#include <string>

class ValueTable;

// Medal index: 0 bronze, 1 silver, 2 gold. Medal code: index + 1 for a won
// level, 0 for a lost one.
constexpr int kMedalGoldIndex = 2;

// Gold up to and including the hard limit, silver below the normal limit,
// bronze otherwise (limits in seconds, elapsed in ms). A forced result 1-3
// replaces the medal by result - 1.
int MedalIndex(int elapsedMs, int timeNorm, int timeHard, int forcedResult);

// The level's score: the remaining ms weighed by the span between the two
// limits (no time term when the span is not positive), the medal's base and
// 10 per unit in stock, held within 1000-15000; halved down to a multiple of
// 10 on the relaxed difficulty.
int LevelScore(int remainingMs, int timeNorm, int timeHard, int medalIndex,
               const std::array<int, 3>& stock, bool relaxed);

// The value-table name of a won level's crystal reward: the repeat reward
// unless the new medal is worse than the stored one.
std::string CrystalRewardKey(int episode, int oldMedal, int medalCode);
// That value; 1 when the table or the entry is missing.
int CrystalReward(const ValueTable* values, int episode, int oldMedal, int medalCode);
