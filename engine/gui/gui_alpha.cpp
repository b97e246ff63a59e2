/*
 * Packs and unpacks the alpha byte, the top eight bits of a 32-bit colour.
 */
#include "engine/gui/gui_alpha.h"

uint8_t OpacityToByte(float opacity)
{
    // The negated test also catches NaN, which compares false.
    if (!(opacity > 0.0f))
        return 0;
    if (opacity >= 1.0f)
        return 255;
    return static_cast<uint8_t>(opacity * 255.0f);
}

uint8_t AlphaOf(uint32_t colour)
{
    return static_cast<uint8_t>(colour >> 24);
}

uint32_t WithAlpha(uint32_t colour, uint8_t alpha)
{
    return (colour & 0x00FFFFFFu) | (static_cast<uint32_t>(alpha) << 24);
}
