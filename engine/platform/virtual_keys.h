#pragma once

#include <SDL_keyboard.h>

// The step between SDL keys and the Windows-style virtual keys of the game's
// key table.

// The virtual key of an SDL key, or 0 for a key without one. With NumLock
// off the keypad digits and point are the navigation keys they are printed
// with. A character key whose keycode lies outside ASCII (a non-US layout)
// counts as the US key at the same position.
int VirtualKeyFromSdl(const SDL_Keysym& keysym);

// The SDL keycodes that produce the virtual key (Shift: left and right, ...).
// Writes at most `capacity` of them and returns how many it wrote.
int KeycodesForVirtualKey(int virtualKey, SDL_Keycode* keycodes, int capacity);
