#include "engine/platform/cursor.h"

#include <SDL.h>

#include "engine/platform/cursor_mapping.h"
#include "engine/platform/window.h"

void UseSystemCursor(bool system)
{
    SDL_ShowCursor(system ? SDL_ENABLE : SDL_DISABLE);
}

Vec2 GetCursorGamePosition(Vec2 virtualSize)
{
    SDL_Window* window = GetMainWindow();
    if (window == nullptr)
        return {};
    int globalX = 0;
    int globalY = 0;
    SDL_GetGlobalMouseState(&globalX, &globalY);
    int windowX = 0;
    int windowY = 0;
    SDL_GetWindowPosition(window, &windowX, &windowY);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);

    CursorMapping mapping;
    mapping.fullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    mapping.pixelX = static_cast<float>(globalX - windowX);
    mapping.pixelY = static_cast<float>(globalY - windowY);
    mapping.clientWidth = static_cast<float>(width);
    mapping.clientHeight = static_cast<float>(height);
    const bool sized = virtualSize.x > 0.0f && virtualSize.y > 0.0f;
    mapping.virtualWidth = sized ? virtualSize.x : mapping.clientWidth;
    mapping.virtualHeight = sized ? virtualSize.y : mapping.clientHeight;
    return MapCursorToGame(mapping);
}
