#include "world/objects/object_animation.h"

#include <algorithm>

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
