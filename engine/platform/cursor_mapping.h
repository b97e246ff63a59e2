#pragma once

#include "engine/math/vectors.h"

// A cursor position in window pixels, with what maps it to virtual units.
struct CursorMapping
{
    bool fullScreen = false;
    float pixelX = 0.0f;      // from the client area's left edge
    float pixelY = 0.0f;      // from the client area's top edge, down
    float clientWidth = 0.0f; // client area (the back buffer) in pixels
    float clientHeight = 0.0f;
    float virtualWidth = 0.0f;
    float virtualHeight = 0.0f;
};

// Virtual screen units: origin at the screen centre, y up. Full screen
// scales each axis on its own; windowed uses one scale, virtual width /
// client width. (0, 0) for an empty client area.
Vec2 MapCursorToGame(const CursorMapping& mapping);
