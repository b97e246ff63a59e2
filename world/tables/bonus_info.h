#pragma once

#include <string>

constexpr int kBonusCount = 6;
// Seconds of a bonus that "bonus_params" does not name.
constexpr int kDefaultBonusTime = 10;

// One of the six bonuses.
struct BonusInfo
{
    std::string pic;              // picture of the HUD button
    std::string sound;            // played when the bonus is used
    std::u16string desc;          // hint text of the button
    int time = kDefaultBonusTime; // seconds it lasts; 0 acts at once
    int level = 0;
};

// Reads "bonus_params": each Bonus element with "id" 0-5 fills that bonus
// (an element without "time" gets 0); the others keep their defaults.
// False when the file is missing.
bool LoadBonusInfo();
// Bonus 0-5; null for any other index.
const BonusInfo* GetBonusInfo(int index);
