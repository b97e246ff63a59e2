#include "engine/audio/no_sound_message.h"

#include <SDL.h>

void ShowNoSoundMessage()
{
    // Headless runs have no window system; the box then simply fails.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Game",
                             "No sound device has been detected.\nThe game will continue without audio.\n",
                             nullptr);
}
