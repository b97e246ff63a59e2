/*
 * Builds SDL mouse and key events for the main window and pushes them onto SDL's queue. The mouse
 * functions first turn the game point into a window pixel with ToWindow. Nothing happens in the
 * game until the queue is pumped, so a caller runs a frame afterwards.
 */
#include "tests/support/autoplayer/synthetic_input.h"

#include <SDL.h>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace {

struct WindowPoint
{
    Uint32 window = 0;
    int x = 0;
    int y = 0;
};

// The inverse of the windowed cursor mapping: one scale, virtual width over
// client width.
WindowPoint ToWindow(Vec2 point)
{
    // Without a window or a renderer width the result stays at window 0, pixel (0, 0), and the
    // event is still pushed.
    WindowPoint out;
    SDL_Window* window = GetMainWindow();
    if (!window || !g_renderer || g_renderer->GetWidth() <= 0.0f)
        return out;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // In a 2048 by 1536 window with a virtual width of 1024 the scale is 0.5: point (100, 50)
    // becomes pixel (1224, 668), since window y runs down.
    const float scale = g_renderer->GetWidth() / static_cast<float>(width);
    out.window = SDL_GetWindowID(window);
    out.x = static_cast<int>(SDL_roundf(point.x / scale + static_cast<float>(width) / 2.0f));
    out.y = static_cast<int>(SDL_roundf(static_cast<float>(height) / 2.0f - point.y / scale));
    return out;
}

} // namespace

void PushMouseMove(Vec2 point)
{
    const WindowPoint at = ToWindow(point);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = at.window;
    event.motion.x = at.x;
    event.motion.y = at.y;
    SDL_PushEvent(&event);
}

void PushLeftButton(Vec2 point, bool down)
{
    const WindowPoint at = ToWindow(point);
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = at.window;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = at.x;
    event.button.y = at.y;
    SDL_PushEvent(&event);
}

void PushEscapeKey(bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    SDL_Window* window = GetMainWindow();
    event.key.windowID = window ? SDL_GetWindowID(window) : 0;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // Both codes are filled in, as for a real key press, so a reader of either one sees Escape.
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    event.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&event);
}
