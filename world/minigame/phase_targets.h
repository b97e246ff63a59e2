#pragma once

class Level;
class LevelObject;

// The resource the hero fetches for that number: the first respawning
// resource whose description needs worker type 1 and whose first respawn
// value is the number. Null when there is none.
LevelObject* FindFetchTarget(const Level& level, int number);
// The waypoint to hit for that number: the first waypoint of subclass 3
// whose target's first respawn value is the number. Null when there is none.
LevelObject* FindNumberedWaypoint(const Level& level, int number);
