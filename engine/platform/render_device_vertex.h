#pragma once

#include <cstdint>

// One corner of a textured, coloured quad as the device draws it (24 bytes).
// The colour is ARGB as a 32-bit value: bytes blue, green, red, alpha.
struct QuadVertex
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    uint32_t colour = 0xFFFFFFFFu;
    float u = 0.0f;
    float v = 0.0f;
};

static_assert(sizeof(QuadVertex) == 24, "QuadVertex must stay 24 bytes");
