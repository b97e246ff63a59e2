/*
 * Turns a pixel position with y down into centred units with y up: pixel (0, 0) of a 1600x1200
 * client with virtual size 800x600 gives (-400, 300).
 */
#include "engine/platform/cursor_mapping.h"

Vec2 MapCursorToGame(const CursorMapping& m)
{
    if (m.clientWidth <= 0.0f || m.clientHeight <= 0.0f)
        return {};
    if (m.fullScreen)
        return {m.pixelX * (m.virtualWidth / m.clientWidth) - m.virtualWidth / 2.0f,
                m.virtualHeight / 2.0f - m.pixelY * (m.virtualHeight / m.clientHeight)};
    float scale = m.virtualWidth / m.clientWidth;
    return {(m.pixelX - m.clientWidth / 2.0f) * scale, (m.clientHeight / 2.0f - m.pixelY) * scale};
}
