/*
 * Steps a sprite-sheet animation by elapsed time and turns its current frame into a UV cell.
 * Advance gathers milliseconds in timer and moves currentFrame, GetFrameUv only reads it, and
 * PauseAt and RunFrom stop and start the stepping through step. An end frame of 0 is replaced by
 * the computed count at the first step.
 */
#include "world/objects/object_animation.h"

#include <algorithm>
#include <cmath>

ObjectAnimation ObjectAnimation::FromSheet(const std::array<int, 6>& sheet)
{
    ObjectAnimation animation;
    animation.columns = std::max(sheet[0], 1);
    animation.rows = std::max(sheet[1], 1);
    animation.frameTime = sheet[2];
    animation.firstFrame = sheet[3];
    animation.endFrame = std::max(sheet[4], 0);
    animation.startFrame = sheet[5];
    animation.currentFrame = animation.startFrame;
    return animation;
}

std::array<int, 6> ObjectAnimation::Sheet() const
{
    return {columns, rows, frameTime, firstFrame, endFrame, startFrame};
}

void ObjectAnimation::Advance(float elapsed, LevelObject* object, AnimFrameListener* listener)
{
    if (step == 0 || frameTime <= 0)
        return;
    timer += elapsed;
    const auto period = static_cast<float>(frameTime);
    // At 50 ms a frame, 120 ms gathered gives two steps and leaves 20; exactly 50 does not step
    // yet.
    while (timer > period) {
        currentFrame += step;
        endFrame = EndFrame();
        // Wraps before reporting: with first 8 and end 16, frame 15 is followed by 8, reported as
        // frame 0 of 8.
        if (currentFrame >= endFrame)
            currentFrame = firstFrame;
        timer -= period;
        if (object && listener)
            listener->OnAnimFrame(*object, currentFrame - firstFrame, endFrame - firstFrame);
    }
}

int ObjectAnimation::EndFrame() const
{
    return endFrame != 0 ? endFrame : std::max(columns, 1) * std::max(rows, 1);
}

Rect ObjectAnimation::GetFrameUv(const Rect& spriteUv) const
{
    const int cellRows = std::max(rows, 1);
    const float cellWidth =
        std::fabs(spriteUv.x1 - spriteUv.x2) / static_cast<float>(std::max(columns, 1));
    const float cellHeight = std::fabs(spriteUv.y1 - spriteUv.y2) / static_cast<float>(cellRows);
    // On a 4 x 8 sheet frame 10 is column 1, row 2; for UVs from 0 to 1 its corner is (0.25,
    // 0.25).
    const float u = static_cast<float>(currentFrame / cellRows) * cellWidth + spriteUv.x1;
    const float v = static_cast<float>(currentFrame % cellRows) * cellHeight + spriteUv.y1;
    if (mirror != 0)
        return {u + cellWidth, v, u, v + cellHeight};
    return {u, v, u + cellWidth, v + cellHeight};
}

void ObjectAnimation::PauseAt(int frame)
{
    currentFrame = frame;
    step = 0;
    timer = 0.0f;
}

void ObjectAnimation::RunFrom(int frame)
{
    currentFrame = frame;
    step = 1;
    timer = 0.0f;
}
