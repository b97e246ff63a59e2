/*
 * Turns a heading into one of eight facing sectors and picks the matching run of frames in the
 * worker's sheet. FaceDirection stores the sector in the job, and UpdateDirectionFrames reads it
 * from there, so it must also be called after a change of animation number.
 */
#include "world/jobs/worker_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "world/jobs/job_support.h"
#include "world/objects/level_object.h"
#include "world/tables/anim_desc.h"

namespace {

constexpr int kSectors = 8;
constexpr int kFramesOfNegativeNumber = 16;

} // namespace

int HeadingSector(Vec2 heading)
{
    const double angle = std::atan2(static_cast<double>(heading.y), static_cast<double>(heading.x));
    const double degrees = (angle + std::numbers::pi) * 57.295776;
    // The 6.5 rotates the scale so that down is 0, and its half centres each sector. Heading right
    // gives 180 degrees, 4 + 6.5 = 10.5, cut to 10, and 10 % 8 = 2.
    return static_cast<int>(degrees / 45.0 + 6.5) % kSectors;
}

void UpdateDirectionFrames(LevelObject& worker)
{
    ObjectAnimation* animation = worker.animation.get();
    if (!animation || !worker.job || worker.job->direction < 0)
        return;
    int frames = kFramesOfNegativeNumber;
    if (worker.job->animation >= 0) {
        const AnimDesc* record = GetWorkerAnim(worker.subclass, worker.job->animation);
        frames = record ? record->frames : 1;
    }
    // Keeps the modulo below from dividing by zero when a record has no frames.
    frames = std::max(frames, 1);
    animation->firstFrame = worker.job->direction * frames;
    animation->endFrame = animation->firstFrame + frames;
    // With direction 2 and 8 frames the range is 16 to 23; a current frame of 11 has phase 3 and
    // becomes 19.
    animation->currentFrame =
        animation->firstFrame + PositiveModulo(animation->currentFrame, frames);
}

void FaceDirection(LevelObject& worker, Vec2 heading)
{
    if (!worker.animation || !worker.job)
        return;
    const int sector = HeadingSector(heading);
    if (sector == worker.job->direction)
        return;
    worker.job->direction = sector;
    UpdateDirectionFrames(worker);
}
