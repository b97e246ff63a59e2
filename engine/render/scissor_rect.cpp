#include "engine/render/scissor_rect.h"

#include <algorithm>

namespace {

// Truncated after clamping, so no value can overflow the conversion.
int ScaleClamped(float value, float scale, int limit)
{
    return static_cast<int>(std::clamp(value * scale, 0.0f, static_cast<float>(limit)));
}

// [start, start + length) scaled and clipped to [0, limit]: first and size.
void ClipSpan(int start, int length, float scale, int limit, int& first, int& size)
{
    const float from = static_cast<float>(start);
    first = ScaleClamped(from, scale, limit);
    size = std::max(0, ScaleClamped(from + static_cast<float>(length), scale, limit) - first);
}

} // namespace

DeviceScissor ScissorToDevice(int x, int y, int width, int height, float virtualWidth,
                              float virtualHeight, PixelSize backBuffer)
{
    DeviceScissor result;
    int top = 0;
    ClipSpan(x, width, static_cast<float>(backBuffer.width) / virtualWidth, backBuffer.width,
             result.x, result.width);
    ClipSpan(y, height, static_cast<float>(backBuffer.height) / virtualHeight, backBuffer.height,
             top, result.height);
    result.y = backBuffer.height - top - result.height;
    return result;
}
