#pragma once

#include <string>
#include <string_view>

class ProfileProgress;

// The map's reading of a progress record. Episodes and levels are numbered
// from 1 here; a level outside the record has no medal and no score.

// The current player's record; an empty one while there are no profiles.
const ProfileProgress& MapProgress();

// The level the map points the player to: the last one played, or the one
// after it once the last has a medal and the next has none. Episode 5 means
// every episode is done.
struct MapTarget
{
    int episode = 1;
    int level = 1;
};
MapTarget FindTarget(const ProfileProgress& progress);

// 0 none, 1 bronze, 2 silver, 3 gold.
int MedalOf(const ProfileProgress& progress, int episode, int level);
// The level before it (the tenth of the previous episode before a first
// level) has a medal; true for the game's first level.
bool PreviousHasMedal(const ProfileProgress& progress, int episode, int level);
// Gold medals among the ten levels of the episode.
int CountGoldMedals(const ProfileProgress& progress, int episode);

// A wonder's picture for a stage: its texture name without the last two
// characters, followed by the stage as two digits. Names shorter than two
// characters are taken whole.
std::string WonderStageTexture(std::string_view texture, int stage);

// The horizontal scroll offset kept within the map: at most
// -left - halfWidth, then at least halfWidth - right.
float ClampScroll(float x, float left, float right, float halfWidth);
