/*
 * Scales the alpha byte in int arithmetic: 128 under a control alpha of 128 gives 64.
 */
#include "engine/gui/gui_faded_colour.h"

#include "engine/gui/gui_alpha.h"

uint32_t FadedColour(uint32_t colour, uint8_t controlAlpha)
{
    if (controlAlpha == 255)
        return colour;
    return WithAlpha(colour, static_cast<uint8_t>(AlphaOf(colour) * controlAlpha / 255));
}
