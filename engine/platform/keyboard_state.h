#pragma once

#include <cstdint>

// True while the key of the game key code is held; false for a code that the
// key table does not hold. Reads SDL's keyboard state (main thread).
bool IsKeyDown(int gameKey);

// The same over a keyboard state array indexed by SDL scancode.
bool IsKeyDownIn(int gameKey, const uint8_t* state, int stateSize);
