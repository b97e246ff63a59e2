#pragma once

#include "engine/platform/render_device_layout.h"

// A device scissor: pixels, y measured from the bottom edge.
struct DeviceScissor
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Maps a rectangle in virtual units from the top-left corner (y down) onto
// the back buffer, scaling each axis by its own factor, and intersects it
// with the buffer; a rectangle wholly outside becomes empty.
DeviceScissor ScissorToDevice(int x, int y, int width, int height, float virtualWidth,
                              float virtualHeight, PixelSize backBuffer);
