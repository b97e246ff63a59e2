#pragma once

#include "engine/math/vectors.h"

// true: the system arrow; false: no system cursor over the window (the game
// draws its own cursor picture).
void UseSystemCursor(bool system);

// The cursor in virtual units (MapCursorToGame), also when it is outside the
// window; (0, 0) without a window.
Vec2 GetCursorGamePosition();
