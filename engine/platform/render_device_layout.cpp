/*
 * Computes back buffer size and window position from plain values, without touching a window.
 */
#include "engine/platform/render_device_layout.h"

PixelSize BackBufferSize(const DisplaySettings& display, PixelSize desktop)
{
    if (display.fullScreen)
        return desktop;
    return {display.virtualWidth, display.virtualHeight};
}

WindowPlacement PlaceWindow(bool fullScreen, PixelSize backBuffer, PixelSize desktop)
{
    if (fullScreen)
        return {0, 0, backBuffer.width, backBuffer.height};
    // A 1024 x 768 buffer on a 1920 x 1080 desktop lands at (448, 156).
    return {(desktop.width - backBuffer.width) / 2, (desktop.height - backBuffer.height) / 2,
            backBuffer.width, backBuffer.height};
}
