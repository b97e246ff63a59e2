/*
 * Walks the route network depth first from a worker's home node and reports the waypoints and
 * targets it can get to through the callback. Enter decides for each node whether the pass goes
 * on, while RevealReachable keeps the walk on its own stack and the position within a node in its
 * cursor. The visited marks live in the nodes, so they have to be cleared before each pass, which
 * RevealAllReachable does per worker type.
 */
#include "world/routes/reveal_reachable.h"

#include <cstddef>
#include <vector>

#include "world/level/level.h"
#include "world/objects/level_object.h"
#include "world/objects/path_node.h"
#include "world/tables/object_desc.h"

namespace {

// Enters the node: true when the pass goes on to its neighbours.
bool Enter(PathNode& node, int workerType, const RevealObject& reveal)
{
    // Marked before any test, so a node that stops the pass is not entered again over another
    // link.
    node.visited = 1;
    LevelObject* waypoint = node.waypoint;
    if (!waypoint || waypoint->IsHidden())
        return false;
    LevelObject* target = waypoint->linkedObject;
    if (!target)
        return true;
    if (target->Is(ObjectClass::Building) && target->objLink == 0)
        return false;
    if (!target->Has(kFlagAssigned)) {
        if (!target->description)
            return false;
        // Type 0 skips this test and also reveals targets that need a special worker.
        if (workerType != 0) {
            if (target->description->work != workerType)
                return false;
            target->flags |= kFlagSpecialReach;
        }
        if (!target->Has(kFlagPulsing)) {
            reveal(*waypoint);
            reveal(*target);
        }
        return false;
    }
    // An assigned target is not revealed; it lets the pass through once it is done.
    return target->Has(kFlagDone);
}

} // namespace

void RevealReachable(PathNode& start, int workerType, const RevealObject& reveal)
{
    // Each node on the stack resumes at its cursor slot: the order of a
    // recursive walk without its depth.
    std::vector<PathNode*> stack;
    if (Enter(start, workerType, reveal)) {
        start.cursor = 0;
        stack.push_back(&start);
    }
    while (!stack.empty()) {
        PathNode& node = *stack.back();
        if (node.cursor >= PathNode::kSlots) {
            node.cursor = -1;
            stack.pop_back();
            continue;
        }
        // The cursor moves on before the neighbour is entered, so the node resumes at the
        // following slot when it is on top again.
        PathNode* next = node.neighbours[static_cast<size_t>(node.cursor++)];
        if (!next || next->visited || !Enter(*next, workerType, reveal))
            continue;
        next->cursor = 0;
        stack.push_back(next);
    }
}

void RevealAllReachable(Level& level, const RevealObject& reveal)
{
    for (int type = 0; type <= Level::kSpecialWorkerTypes; ++type) {
        PathNode* home = level.specialNodes[static_cast<size_t>(type)];
        if (!home)
            continue;
        for (const auto& node : level.pathNodes)
            node->visited = 0;
        RevealReachable(*home, type, reveal);
    }
}
