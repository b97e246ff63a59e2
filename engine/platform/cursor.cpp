/*
 * Tracks the pointer from mouse events and converts it to game coordinates on request.
 * NoteCursorEvent stores the latest position in one shared record, and GetCursorGamePosition reads
 * it, asking SDL directly while nothing is recorded.
 */
#include "engine/platform/cursor.h"

#include <SDL.h>

#include "engine/platform/cursor_mapping.h"
#include "engine/platform/window.h"

namespace {

// The pointer in window pixels at the main window's last mouse event.
struct CursorEvent
{
    // Tells an event at (0, 0) from no event yet.
    bool seen = false;
    int x = 0;
    int y = 0;
};

CursorEvent g_cursorEvent;

// Events of no window (a warp while no window has the mouse focus) count
// as the main window's: it is the only one.
bool IsMainWindowEvent(Uint32 windowId)
{
    SDL_Window* window = GetMainWindow();
    return window != nullptr && (windowId == 0 || windowId == SDL_GetWindowID(window));
}

} // namespace

void UseSystemCursor(bool system)
{
    SDL_ShowCursor(system ? SDL_ENABLE : SDL_DISABLE);
}

void NoteCursorEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (IsMainWindowEvent(event.motion.windowID))
            g_cursorEvent = {true, event.motion.x, event.motion.y};
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (IsMainWindowEvent(event.button.windowID))
            g_cursorEvent = {true, event.button.x, event.button.y};
        break;
    default: break;
    }
}

// Until the next mouse event, positions come from SDL_GetMouseState again.
void ForgetCursorEvents()
{
    g_cursorEvent = {};
}

Vec2 GetCursorGamePosition(Vec2 virtualSize)
{
    SDL_Window* window = GetMainWindow();
    if (window == nullptr)
        return {};
    int x = g_cursorEvent.x;
    int y = g_cursorEvent.y;
    if (!g_cursorEvent.seen)
        SDL_GetMouseState(&x, &y);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);

    CursorMapping mapping;
    // SDL's desktop full-screen flag includes this bit, so both full-screen kinds count.
    mapping.fullScreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    mapping.pixelX = static_cast<float>(x);
    mapping.pixelY = static_cast<float>(y);
    mapping.clientWidth = static_cast<float>(width);
    mapping.clientHeight = static_cast<float>(height);
    // Both dimensions must be positive; otherwise the window's own size stands in for the pair, so
    // a virtual size of (800, 0) does not mix the two.
    const bool sized = virtualSize.x > 0.0f && virtualSize.y > 0.0f;
    mapping.virtualWidth = sized ? virtualSize.x : mapping.clientWidth;
    mapping.virtualHeight = sized ? virtualSize.y : mapping.clientHeight;
    return MapCursorToGame(mapping);
}
