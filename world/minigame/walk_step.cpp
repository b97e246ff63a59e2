/*
 * Moves a mini-game walker along its path, which is used up from the back: the last entry is the
 * node it heads for. StepAlongPath only reports an arrival; the caller must then call NextNode to
 * drop that node, or the walker stays on it.
 */
#include "world/minigame/walk_step.h"

#include <cmath>

#include "world/level/level.h"
#include "world/objects/level_object.h"

namespace {

constexpr float kNodeRadius = 1.0f;
constexpr float kFinalRadius = 0.4f;

const LevelObject* WaypointOfNode(const Level& level, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= level.pathNodes.size())
        return nullptr;
    return level.pathNodes[static_cast<size_t>(index)]->waypoint;
}

} // namespace

WalkStep StepAlongPath(const Level& level, LevelObject& walker, float step)
{
    WorkerJob& job = *walker.job;
    const bool final = job.path.size() == 1;
    const Vec2 d{job.destination.x - walker.box.centre.x, job.destination.y - walker.box.centre.y};
    const float distance = std::hypot(d.x, d.y);
    float radius = kNodeRadius;
    if (final) {
        const LevelObject* waypoint = WaypointOfNode(level, job.path.back());
        const Vec2 half = waypoint ? waypoint->box.halfSize : Vec2{};
        // A half size of 30 x 40 has length 50, so the walker stops 20 units out; without a
        // waypoint the radius is 0 and it goes to the node itself.
        radius = kFinalRadius * std::hypot(half.x, half.y);
    }
    // Adding the step keeps a walker from being carried past the radius; the second test avoids
    // dividing by zero.
    if (distance >= radius + step && distance > 0.0f) {
        walker.box.centre.x += d.x / distance * step;
        walker.box.centre.y += d.y / distance * step;
        return WalkStep::Moving;
    }
    if (!final) {
        walker.box.centre = job.destination;
        return WalkStep::AtNode;
    }
    if (distance > 0.0f)
        walker.box.centre = {job.destination.x - d.x / distance * radius,
                             job.destination.y - d.y / distance * radius};
    // Further steps then leave it in place and report AtFinal again.
    job.destination = walker.box.centre;
    return WalkStep::AtFinal;
}

bool NextNode(const Level& level, LevelObject& walker)
{
    std::vector<int>& path = walker.job->path;
    if (!path.empty())
        path.pop_back();
    if (path.empty())
        return false;
    walker.job->destination = level.GetNodePosition(path.back());
    return true;
}
