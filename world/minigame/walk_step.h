#pragma once

class Level;
class LevelObject;

// Where a step of a mini-game walker along its path left it.
enum class WalkStep
{
    Moving,  // on the way to its next node
    AtNode,  // on a node with more to come: the centre is the node's
    AtFinal, // stopped on the rim of its last node, facing in
};

// Moves the walker (with a job and a path) by step towards its destination.
// It reaches a node within 1 unit, its last one within 0.4 x the length of
// that waypoint's half size; its path is left as it was.
WalkStep StepAlongPath(const Level& level, LevelObject& walker, float step);
// Drops the node reached; the destination becomes the next node's position.
// False when no node is left.
bool NextNode(const Level& level, LevelObject& walker);
