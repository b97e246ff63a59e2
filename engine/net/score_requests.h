#pragma once

#include <string>

// Request paths of the score service.

enum class ScorePeriod
{
    Daily = 0,
    Weekly = 1,
    AllTime = 2,
};

// "/getscore" + "daily", "weekly" or nothing + "?level=" + "all" or the
// episode and level written back to back (episode 1, level 10: "110").
std::string ScoreTablePath(ScorePeriod period, bool allLevels, int episode, int level);

// The signed score post of one level's score; `nameUtf8` is the player name
// as it is (it is URL-encoded here), `total` the player's total score.
std::string ScorePostPath(int score, int episode, int level, const std::string& nameUtf8,
                          int total);
