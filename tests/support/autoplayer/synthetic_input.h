#pragma once

#include "engine/math/vectors.h"

// Mouse and key events for the main window as the system would queue them,
// so that they take the game's whole input path (event pump, cursor,
// application, screen). Points are in game units: the virtual screen's
// centre is the origin, y up.
void PushMouseMove(Vec2 point);
void PushLeftButton(Vec2 point, bool down);
// The Escape key goes down (or up).
void PushEscapeKey(bool down);
