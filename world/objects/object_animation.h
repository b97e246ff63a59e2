#pragma once

#include <array>

#include "engine/render/rect.h"

class LevelObject;

// Told of each frame an animation reaches (the jobs play frame sounds and
// end work on them).
class AnimFrameListener
{
public:
    virtual ~AnimFrameListener() = default;
    // frame and count are counted from the first frame.
    virtual void OnAnimFrame(LevelObject& object, int frame, int count) = 0;
};

// The frames of an object's sprite sheet. Frames run down each column:
// frame f lies in column f / rows, row f mod rows.
struct ObjectAnimation
{
    int columns = 4;
    int rows = 8;
    int frameTime = 50; // ms per frame; 0 never advances
    int firstFrame = 0; // the frame a run wraps to
    int endFrame = 0;   // one past the last frame; 0: columns x rows
    int startFrame = 0; // the frame a new run starts at
    int mirror = 0;     // non-zero: drawn mirrored left to right
    int currentFrame = 0;
    int step = 1;       // frames per frame time; 0 paused
    float timer = 0.0f; // ms gathered towards the next frame

    // From the level file's six values: columns, rows, frame time, first,
    // end and start frame; current = start. Columns and rows below 1 count
    // as 1 and a negative end frame as 0, so frame arithmetic never divides
    // by zero.
    static ObjectAnimation FromSheet(const std::array<int, 6>& sheet);
    std::array<int, 6> Sheet() const;

    // Gathers the frame time and steps one frame per full frame time
    // gathered, wrapping from the end frame to the first; each frame reached
    // is reported to the listener. A paused animation (step 0) or one that
    // never advances (frame time 0 or below) gathers nothing, so resuming it
    // never bursts through the frames it missed.
    void Advance(float elapsed, LevelObject* object = nullptr,
                 AnimFrameListener* listener = nullptr);
    // One past the last frame: the end frame, or columns x rows while it is 0.
    int EndFrame() const;
    // The cell of the current frame within the sprite's UV rectangle; u1 and
    // u2 swapped when mirrored.
    Rect GetFrameUv(const Rect& spriteUv) const;
    // Held on the frame: step 0, timer 0.
    void PauseAt(int frame);
    // Runs again from the frame: step 1, timer 0.
    void RunFrom(int frame);
};
