#pragma once

#include <deque>
#include <string>

// One phase of a mini-game level.
struct MiniGamePhase
{
    int type = 0;
    int count = 0;      // targets still to go
    int startCount = 0; // the count when the phase was last started
    int speed = 0;
    int angle = 4; // the hero's facing sector after an arrival
    std::string message;
    std::string sound;
    std::string sound2;
    std::string effect;
    std::string effect2;
};

// The phases of a mini-game level from the table "mini_games".
struct MiniGameTable
{
    std::deque<MiniGamePhase> phases;
    int phaseTotal = 0; // the sum of the lengths
    int health = 0;     // the hero's lives
};

// The first MiniGame element of that episode and level, in order; empty
// with health 0 when the file or the element is missing.
MiniGameTable ReadMiniGameTable(int episode, int level);
