#pragma once

#include <array>

// The frames of an object's sprite sheet. Frames run down each column:
// frame f lies in column f / rows, row f mod rows.
struct ObjectAnimation
{
    int columns = 4;
    int rows = 8;
    int frameTime = 50;  // ms per frame; 0 never advances
    int firstFrame = 0;  // the frame a run wraps to
    int endFrame = 0;    // one past the last frame; 0: columns x rows
    int startFrame = 0;  // the frame a new run starts at
    int mirror = 0;      // non-zero: drawn mirrored left to right
    int currentFrame = 0;
    int step = 1;        // frames per frame time; 0 paused
    float timer = 0.0f;  // ms gathered towards the next frame

    // From the level file's six values: columns, rows, frame time, first,
    // end and start frame; current = start. Columns and rows below 1 count
    // as 1 and a negative end frame as 0, so frame arithmetic never divides
    // by zero.
    static ObjectAnimation FromSheet(const std::array<int, 6>& sheet);
    std::array<int, 6> Sheet() const;
};
