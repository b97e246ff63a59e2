#pragma once

#include "engine/math/vectors.h"

union SDL_Event;

// true: the system arrow; false: no system cursor over the window (the game
// draws its own cursor picture).
void UseSystemCursor(bool system);

// Keeps the pointer position of a mouse event (motion or button) of the
// main window; PumpEvents hands over every event.
void NoteCursorEvent(const SDL_Event& event);
// Forgets the kept position (a new window).
void ForgetCursorEvents();

// The cursor in the units of a virtual screen of the given size
// (MapCursorToGame): where the main window's last mouse event put it, or
// before one, where the window's own mouse state has it. (0, 0) without a
// window. An empty size stands for the window's own.
Vec2 GetCursorGamePosition(Vec2 virtualSize);
