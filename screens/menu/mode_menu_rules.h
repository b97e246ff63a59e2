#pragma once

#include <string>

class PlayerProfiles;
class ProfileProgress;

// What a name typed for a new player gives.
enum class PlayerNameCheck
{
    Empty, // nothing but blanks: refused without a word
    Taken, // exactly the name of a profile
    Free,
};

// Trims blanks from both ends of the name, then checks it against the
// profiles' names; letter case counts.
PlayerNameCheck CheckPlayerName(std::u16string& name, const PlayerProfiles& profiles);

// The progress of a new game at the chosen difficulty: started, new game,
// tutorial messages on.
void StartNewGame(ProfileProgress& progress, bool relaxed);

// A volume of 0-1 as the settings' whole percent. Rounded: the volume is a
// percent divided by 100, which truncation would often turn one lower.
int VolumePercent(float volume);
