#include "engine/math/color.h"

#include <gtest/gtest.h>

TEST(ScaleColor, ScalesEveryByteAndClamps)
{
    struct Case
    {
        uint32_t colour;
        float factor;
        uint32_t expected;
    };
    const Case cases[] = {
        {0xFFFFFFFF, 0.5f, 0x7F7F7F7F}, // alpha is scaled too
        {0x80402010, 2.0f, 0xFF804020}, // bytes stay independent
        {0xC8C8C8C8, 1.5f, 0xFFFFFFFF}, // 200 x 1.5 clamps instead of wrapping
        {0x12345678, 0.0f, 0x00000000},
        {0x12345678, -1.0f, 0x00000000}, // negative results clamp to 0
        {0x12345678, 1.0f, 0x12345678},
    };
    for (const Case& c : cases) {
        uint32_t out = 0xDEADBEEF;
        ScaleColor(out, c.colour, c.factor);
        EXPECT_EQ(out, c.expected) << std::hex << c.colour << " x " << c.factor;
    }
}
