#pragma once

#include "engine/math/vectors.h"

// true: the system arrow; false: no system cursor over the window (the game
// draws its own cursor picture).
void UseSystemCursor(bool system);

// The cursor in the units of a virtual screen of the given size
// (MapCursorToGame), also when it is outside the window; (0, 0) without a
// window. An empty size stands for the window's own.
Vec2 GetCursorGamePosition(Vec2 virtualSize);
