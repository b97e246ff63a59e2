#pragma once

#include "engine/math/vectors.h"

class Level;
class LevelObject;

// The next click of a player who wants the level's objectives met soon,
// chosen by the game's own rules: a target is ready when the controller
// would send a worker at once (shown reachable, its worker type present and
// free, its costs in stock, no quest object left before an after-destroy
// target). Among ready targets the plan prefers, in this order, quest
// objects and the building stages and houses that lead to them, whatever
// opens the way to those (the blocking object on the cheapest route), the
// resources still missing for the goals and the costs ahead, then more
// workers; within a rank the quickest job (route length and work time).
// In a mini-game the click goes to what the current phase wants hit now.
struct PlannedClick
{
    LevelObject* target = nullptr; // the waypoint or creature; null: nothing worth a click now
    Vec2 point;                    // where to click, in map units
};

PlannedClick PlanNextClick(Level& level);
