#pragma once

#include <cstdint>

// The colour with its alpha byte scaled by a control's alpha below 255
// (truncated), so that what a control draws besides its sprite fades with
// it.
uint32_t FadedColour(uint32_t colour, uint8_t controlAlpha);
