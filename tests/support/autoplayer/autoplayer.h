#pragma once

#include <string>

#include "tests/support/autoplayer/headless_game.h"

// What one played level came to.
struct AutoplayReport
{
    bool entered = false; // the level screen showed the level
    bool decided = false; // the level ended before the give-up time
    bool won = false;
    int elapsedMs = 0; // on the level clock when it ended (or gave up)
    int medal = 0;     // 0 none, 1 bronze, 2 silver, 3 gold
    int score = 0;
    int clicks = 0;
    std::string error;
};

struct AutoplayOptions
{
    int episode = 1;
    int level = 1;
    HeadlessGame::Difficulty difficulty = HeadlessGame::kNormal;
    bool idle = false; // nobody clicks
    // Seconds of level play after which the player gives up; 0: twice the
    // level's normal time and a minute.
    int giveUpSeconds = 0;
};

// Enters the level on an open game and plays it with clicks of the mouse
// until it ends: each click goes to the target the plan names, through the
// window's event queue.
AutoplayReport PlayLevel(HeadlessGame& game, const AutoplayOptions& options);
// Plays the level the level screen shows, faded in, as PlayLevel does once
// it has entered it (the options' episode, level and difficulty unused).
AutoplayReport PlayShownLevel(HeadlessGame& game, const AutoplayOptions& options);

// "1-1 normal: won in 95.0 s, gold, score 7420, 31 clicks"; "lost" when the
// level ended unwon, "not won" when the player gave up before it ended.
std::string DescribeReport(const AutoplayOptions& options, const AutoplayReport& report);
