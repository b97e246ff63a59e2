#pragma once

#include <array>
#include <cstdint>

class LevelObject;

// One node of the route network: a waypoint object. Slots 0-2 are the
// waypoint's own links, 3-5 the waypoints linking to it.
struct PathNode
{
    static constexpr int kForwardSlots = 3;
    static constexpr int kSlots = 6;

    int index = 0; // position in the level's node list
    LevelObject* waypoint = nullptr;
    // Route search state.
    uint8_t visited = 0;
    int distance = 0;
    int cursor = 0;
    int predecessor = -1;
    std::array<PathNode*, kSlots> neighbours{};
};
