/*
 * Answers whether a game key is held by translating it to a virtual key, then to SDL keycodes,
 * then to scancodes that index the state array.
 */
#include "engine/platform/keyboard_state.h"

#include <SDL.h>

#include "engine/platform/key_table.h"
#include "engine/platform/virtual_keys.h"

bool IsKeyDownIn(int gameKey, const uint8_t* state, int stateSize)
{
    int virtualKey = VirtualKeyFromKeyCode(gameKey);
    if (virtualKey < 0 || state == nullptr)
        return false;
    SDL_Keycode keycodes[4];
    int count = KeycodesForVirtualKey(virtualKey, keycodes, SDL_arraysize(keycodes));
    for (int i = 0; i < count; ++i) {
        // One virtual key can have several keycodes, and any one held is enough. The bounds check
        // keeps unmapped keys and short arrays from being read.
        SDL_Scancode scancode = SDL_GetScancodeFromKey(keycodes[i]);
        if (scancode > SDL_SCANCODE_UNKNOWN && scancode < stateSize && state[scancode] != 0)
            return true;
    }
    return false;
}

bool IsKeyDown(int gameKey)
{
    int stateSize = 0;
    const uint8_t* state = SDL_GetKeyboardState(&stateSize);
    return IsKeyDownIn(gameKey, state, stateSize);
}
