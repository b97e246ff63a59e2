#pragma once

#include <functional>

class Level;
class LevelObject;
struct PathNode;

// Shows an object as reachable (the waypoint, then its target).
using RevealObject = std::function<void(LevelObject&)>;

// Depth first from the node, in slot order: a hidden waypoint, a final
// building (nothing linked to build next) and an unfinished assigned object
// stop the pass; an unassigned target with a description ends it there and
// is revealed unless it already shows as reachable (flag e). For worker
// types 1-5 only targets whose description needs that type count, and get
// flag z. Marks the nodes it enters as visited.
void RevealReachable(PathNode& start, int workerType, const RevealObject& reveal);
// The pass from the home node of each worker type 0-5 the level has, each
// over fresh visited marks.
void RevealAllReachable(Level& level, const RevealObject& reveal);
