/*
 * Owns the single SDL window and a flag saying whether it has been shown. Creation leaves the
 * window hidden, ShowMainWindow reveals it and sets the flag, and DestroyMainWindow resets both so
 * that a new window can be made. The other functions reach the window through the one handle and
 * cope with its absence.
 */
#include "engine/platform/window.h"

#include <string>

#include <SDL.h>

#include "engine/platform/cursor.h"
#include "engine/platform/log.h"
#include "engine/platform/sdl_handles.h"
#include "engine/text/utf.h"

namespace {

SdlWindow g_mainWindow;
bool g_mainWindowShown = false;

void SetFramebufferAttributes()
{
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Nothing draws with depth testing; without a depth buffer a software
    // rasteriser can take its fast path for screen-aligned quads.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

} // namespace

bool CreateMainWindow(int width, int height, bool fullScreen)
{
    // A second call succeeds without applying the new size or full-screen choice.
    if (g_mainWindow != nullptr)
        return true;
    // Must come before SDL_CreateWindow, which reads these attributes when it picks the pixel
    // format.
    SetFramebufferAttributes();
    ForgetCursorEvents();
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL;
    // The desktop variant keeps the display's current mode, so width and height then don't set the
    // resolution.
    if (fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    g_mainWindow.reset(SDL_CreateWindow("Kalverin", SDL_WINDOWPOS_CENTERED_DISPLAY(0),
                                        SDL_WINDOWPOS_CENTERED_DISPLAY(0), width, height, flags));
    if (g_mainWindow == nullptr)
        LogError(LogCategory::Start, std::string("Could not create the window: ") + SDL_GetError());
    return g_mainWindow != nullptr;
}

void DestroyMainWindow()
{
    g_mainWindow.reset();
    g_mainWindowShown = false;
    ForgetCursorEvents();
}

SDL_Window* GetMainWindow()
{
    return g_mainWindow.get();
}

void ShowMainWindow()
{
    if (g_mainWindow == nullptr)
        return;
    SDL_ShowWindow(g_mainWindow.get());
    g_mainWindowShown = true;
}

bool IsMainWindowShown()
{
    return g_mainWindowShown;
}

void SetWindowTitle(std::u16string_view title)
{
    if (g_mainWindow != nullptr)
        SDL_SetWindowTitle(g_mainWindow.get(), WideToUtf8(title).c_str());
}
