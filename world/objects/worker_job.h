#pragma once

#include <vector>

#include "engine/math/vectors.h"

// What a worker is doing: where it faces and walks, over which nodes.
struct WorkerJob
{
    int direction = -1; // 0-7, -1 none
    int animation = 0;  // worker animation number
    Vec2 destination;
    // Node indices; the last is the next node, the first the final one.
    std::vector<int> path;
    std::vector<int> returnPath;
};
