#pragma once

// What the device's back buffer and window are sized from.
struct DisplaySettings
{
    bool fullScreen = false;
    bool depthBuffer = false;
    int virtualWidth = 0;
    int virtualHeight = 0;
};

struct PixelSize
{
    int width = 0;
    int height = 0;
};

struct WindowPlacement
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Full screen: the desktop size; windowed: the virtual screen size.
PixelSize BackBufferSize(const DisplaySettings& display, PixelSize desktop);

// Full screen: the back buffer at (0, 0); windowed: the client area centred
// on the desktop with integer division (negative when the desktop is
// smaller).
WindowPlacement PlaceWindow(bool fullScreen, PixelSize backBuffer, PixelSize desktop);
