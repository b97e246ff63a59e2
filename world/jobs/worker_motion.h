#pragma once

#include "engine/math/vectors.h"

class LevelObject;

// The facing sector 0-7 of a heading in map units (y up): 0 down, then
// clockwise by 45 degrees (2 right, 4 up, 6 left), each centred on its
// direction.
int HeadingSector(Vec2 heading);
// The frames of the worker's direction in its sheet: n frames per
// direction (16 for a negative animation number), the current frame kept
// at the same phase. Nothing without an animation or a direction.
void UpdateDirectionFrames(LevelObject& worker);
// Turns the worker to the heading; the frames follow a change. Nothing
// without an animation.
void FaceDirection(LevelObject& worker, Vec2 heading);
