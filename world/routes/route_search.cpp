/*
 * Finds shortest routes between waypoints with one Dijkstra search, which the public functions
 * tune by two callbacks: which neighbours are admitted and what extra cost a node adds. Search
 * leaves distances and predecessors in the level's nodes, so ReadRoute has to run before another
 * search resets them. The route functions refuse unfinished targets on the way, CountHops takes
 * every link, and FindBlockingObject makes open obstacles dear instead of closed, then looks for
 * the first one left on the cheapest way. Predecessors are node indices, so a node's index must
 * match its position in level.pathNodes.
 */
#include "world/routes/route_search.h"

#include <cstddef>

#include "world/level/level.h"
#include "world/objects/level_object.h"
#include "world/objects/path_node.h"

namespace {

// A node still at this distance is never picked, so real costs must stay below it: at up to 101
// per step that allows about 9,900 steps.
constexpr int kUnreached = 1000000;
// A way round one obstacle wins as long as it is fewer than 100 hops longer.
constexpr int kObstaclePenalty = 100;

// A waypoint whose target is not finished: it ends a route, never passes one.
bool IsUnfinishedTarget(const LevelObject& waypoint)
{
    const LevelObject* target = waypoint.linkedObject;
    return target && !target->Has(kFlagDone);
}

// An obstacle the player has not dealt with: neither done nor assigned and
// its waypoint not queued.
bool IsOpenObstacle(const LevelObject& waypoint, const LevelObject* target)
{
    const LevelObject* object = waypoint.linkedObject;
    // The target's own waypoint does not count, or an unassigned target would block the way to
    // itself.
    return &waypoint != target && object && !object->Has(kFlagDone | kFlagAssigned) &&
           !waypoint.Has(kFlagQueued);
}

// Scans the whole list for each pick; null means that what is left cannot be reached.
PathNode* NearestUnvisitedNode(const Level& level)
{
    PathNode* nearest = nullptr;
    int best = kUnreached;
    for (const auto& node : level.pathNodes) {
        if (!node->visited && node->distance < best) {
            best = node->distance;
            nearest = node.get();
        }
    }
    return nearest;
}

// Dijkstra with unit edges over the nodes. admit(n) may refuse a neighbour;
// penalty(c) is added to every step leaving c. Nodes whose waypoint is gone
// are never entered.
template <typename Admit, typename Penalty>
bool Search(Level& level, PathNode& start, const PathNode& goal, Admit admit, Penalty penalty)
{
    for (const auto& node : level.pathNodes) {
        node->visited = 0;
        node->predecessor = -1;
        node->distance = kUnreached;
        node->cursor = -1;
    }
    start.distance = 0;
    PathNode* current = &start;
    for (;;) {
        // The penalty is charged on leaving a node: from an obstacle at distance 2 the neighbours
        // get 2 + 1 + 100 = 103. The start can be charged, but the goal never is, because the
        // search ends when it is picked.
        const int step = current->distance + 1 + penalty(*current);
        for (current->cursor = 0; current->cursor < PathNode::kSlots; ++current->cursor) {
            PathNode* next = current->neighbours[static_cast<size_t>(current->cursor)];
            if (!next || next->visited || !next->waypoint || !admit(*next))
                continue;
            if (step < next->distance) {
                next->distance = step;
                next->predecessor = current->index;
            }
        }
        current->cursor = -1;
        current->visited = 1;
        // The goal is tested when it is picked, not when it is first seen, because only then is
        // its distance final. The start is already marked visited and cannot be picked.
        current = NearestUnvisitedNode(level);
        if (!current)
            return false;
        if (current == &goal)
            return true;
    }
}

// [goal, ..., start] along the predecessors; false when the chain breaks.
bool ReadRoute(const Level& level, const PathNode& start, const PathNode& goal,
               std::vector<int>& out)
{
    out.clear();
    const PathNode* node = &goal;
    // The bound ends a chain that runs in a circle: a route without repeats has no more entries
    // than there are nodes.
    while (out.size() <= level.pathNodes.size()) {
        out.push_back(node->index);
        if (node == &start)
            return true;
        const int previous = node->predecessor;
        if (previous < 0 || static_cast<size_t>(previous) >= level.pathNodes.size())
            break;
        node = level.pathNodes[static_cast<size_t>(previous)].get();
    }
    out.clear();
    return false;
}

PathNode* NodeOf(const Level& level, const LevelObject* waypoint)
{
    return waypoint ? level.FindPathNode(waypoint) : nullptr;
}

// Null for a type outside the table, for a type without a home node and for a home whose waypoint
// is gone.
PathNode* HomeNode(const Level& level, int type)
{
    if (type < 0 || type >= Level::kSpecialNodes)
        return nullptr;
    PathNode* node = level.specialNodes[static_cast<size_t>(type)];
    return node && node->waypoint ? node : nullptr;
}

bool RouteBetween(Level& level, PathNode* start, PathNode* goal, std::vector<int>& out)
{
    out.clear();
    if (!start || !goal || !start->waypoint)
        return false;
    // The goal is admitted even when unfinished, since a worker is sent there to finish it. Search
    // checks the waypoint before it calls admit, so the dereference holds. The start is not
    // tested, so a route may leave from an unfinished target.
    const auto admit = [goal](const PathNode& n) {
        return &n == goal || !IsUnfinishedTarget(*n.waypoint);
    };
    const auto noPenalty = [](const PathNode&) { return 0; };
    return Search(level, *start, *goal, admit, noPenalty) && ReadRoute(level, *start, *goal, out);
}

} // namespace

bool FindRoute(Level& level, const LevelObject* start, const LevelObject* target,
               std::vector<int>& out)
{
    return RouteBetween(level, NodeOf(level, start), NodeOf(level, target), out);
}

bool FindRouteFromSpecial(Level& level, int type, const LevelObject* target, std::vector<int>& out)
{
    return RouteBetween(level, HomeNode(level, type), NodeOf(level, target), out);
}

int CountHops(Level& level, const LevelObject* a, const LevelObject* b)
{
    PathNode* start = NodeOf(level, a);
    const PathNode* goal = NodeOf(level, b);
    if (!start || !goal)
        return 0;
    const auto all = [](const PathNode&) { return true; };
    const auto noPenalty = [](const PathNode&) { return 0; };
    if (!Search(level, *start, *goal, all, noPenalty))
        return 0;
    std::vector<int> route;
    // Counts nodes, not links: two neighbouring waypoints give 2.
    return ReadRoute(level, *start, *goal, route) ? static_cast<int>(route.size()) : 0;
}

LevelObject* FindBlockingObject(Level& level, int type, const LevelObject* target)
{
    PathNode* start = HomeNode(level, type);
    const PathNode* goal = NodeOf(level, target);
    if (!start || !goal)
        return nullptr;
    const auto all = [](const PathNode&) { return true; };
    // HomeNode and Search let no node without a waypoint become current, so this dereference
    // holds.
    const auto penalty = [target](const PathNode& c) {
        return IsOpenObstacle(*c.waypoint, target) ? kObstaclePenalty : 0;
    };
    std::vector<int> route;
    if (!Search(level, *start, *goal, all, penalty) || !ReadRoute(level, *start, *goal, route))
        return nullptr;
    // The route is stored goal first, so walking it backwards meets the obstacles in the order a
    // worker from home would.
    for (auto it = route.rbegin(); it != route.rend(); ++it) {
        const LevelObject& waypoint = *level.pathNodes[static_cast<size_t>(*it)]->waypoint;
        if (IsOpenObstacle(waypoint, target))
            return waypoint.linkedObject;
    }
    return nullptr;
}
