/*
 * Scales a packed colour byte by byte, clamping each product before it is shifted back so that no
 * channel spills into the next.
 */
#include "engine/math/color.h"

static uint32_t ScaleByte(uint32_t byte, float factor)
{
    const float scaled = static_cast<float>(byte) * factor;
    if (!(scaled > 0.0f)) // also catches NaN
        return 0;
    if (scaled >= 255.0f)
        return 255;
    // The cast drops the fraction: 51 at factor 0.5 is 25.5 and becomes 25.
    return static_cast<uint32_t>(scaled);
}

void ScaleColor(uint32_t& out, uint32_t colour, float factor)
{
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8)
        result |= ScaleByte((colour >> shift) & 0xFFu, factor) << shift;
    out = result;
}
