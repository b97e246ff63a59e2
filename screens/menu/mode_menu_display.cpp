/*
 * Passes window settings on to the renderer, if there is one, and to the platform's cursor
 * function.
 */
#include "screens/menu/mode_menu_display.h"

#include "engine/platform/cursor.h"
#include "engine/render/renderer.h"

void MenuDisplay::SetFullScreen(bool on)
{
    if (g_renderer)
        g_renderer->SetFullScreen(on);
}

void MenuDisplay::UseSystemCursor(bool system)
{
    ::UseSystemCursor(system);
}
