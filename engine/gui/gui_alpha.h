#pragma once

#include <cstdint>

// The alpha byte of an opacity: clamped to 0..1 (NaN counts as 0), then
// the whole part of opacity * 255.
uint8_t OpacityToByte(float opacity);
uint8_t AlphaOf(uint32_t colour);
uint32_t WithAlpha(uint32_t colour, uint8_t alpha);
