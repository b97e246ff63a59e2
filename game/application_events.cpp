/*
 * Passes input, quit and activation events on to g_application and collects the state the window
 * procedure asks about. g_application is used without a null test, so it must exist before the
 * first event arrives, while the main window may be missing.
 */
#include "game/application_events.h"

#include <SDL.h>

#include "engine/app/application.h"
#include "engine/platform/window.h"

void ApplicationEvents::OnInput(int type, int parameter)
{
    g_application->OnInput(type, parameter);
}

void ApplicationEvents::OnQuit()
{
    g_application->SetQuit();
}

void ApplicationEvents::OnActivate(bool active)
{
    g_application->OnActivate(active);
    if (active && GetMainWindow() != nullptr)
        SDL_RaiseWindow(GetMainWindow());
}

ActivationFacts ApplicationEvents::GetActivationFacts() const
{
    ActivationFacts facts;
    facts.appActive = g_application->IsActive();
    // Without the null test, a missing first screen would match an application that has no current
    // mode.
    facts.firstScreenCurrent =
        m_firstScreen != nullptr && g_application->GetCurrentMode() == m_firstScreen;
    SDL_Window* window = GetMainWindow();
    // Without a window the three window facts keep the values ActivationFacts starts with.
    if (window != nullptr) {
        Uint32 flags = SDL_GetWindowFlags(window);
        facts.windowMinimized = (flags & SDL_WINDOW_MINIMIZED) != 0;
        facts.windowFocused = (flags & SDL_WINDOW_INPUT_FOCUS) != 0;
        facts.windowShown = IsMainWindowShown();
    }
    return facts;
}
