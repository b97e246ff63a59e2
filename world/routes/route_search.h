#pragma once

#include <vector>

class Level;
class LevelObject;

// Shortest routes over the level's path nodes, counted in hops. The
// searches keep their state in the nodes, so only one runs at a time.
// Ties go to the node that comes first in the node list; among equal
// distances the first predecessor found is kept. A search from a node to
// itself never succeeds.

// The route from waypoint start to waypoint target as node indices
// [target, ..., start]. A waypoint whose linked object is not done (flag g)
// may end a route but is never passed. False with out empty when there is
// none, or when either waypoint has no node.
bool FindRoute(Level& level, const LevelObject* start, const LevelObject* target,
               std::vector<int>& out);
// FindRoute from the home node of worker type 0-5; false when the level
// has none.
bool FindRouteFromSpecial(Level& level, int type, const LevelObject* target, std::vector<int>& out);
// Nodes on the shortest path from a to b over every link, both ends
// included; 0 when b cannot be reached or is a.
int CountHops(Level& level, const LevelObject* a, const LevelObject* b);
// The first unfinished object (its waypoint unqueued, the object neither
// done nor assigned) on the cheapest way from the home node of worker type
// 0-5 to the target, each such obstacle costing 100 hops more; the home
// node is examined first. Null when the way is clear or there is none.
LevelObject* FindBlockingObject(Level& level, int type, const LevelObject* target);
