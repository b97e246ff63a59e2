/*
 * Checks image halving and mip chain building on small images whose averages can be worked out by
 * hand. The halving tests fill a caller-supplied destination, while the chain tests receive one
 * byte vector per level. Pixel values are chosen so that rounding, row padding or a carry between
 * channels would show up as a wrong byte.
 */
#include "engine/platform/render_device_pixels.h"

#include <gtest/gtest.h>

#include "engine/platform/render_device_texture.h"

TEST(HalveImage, AveragesFourBytePixelsRoundingDownAtTheSourcePitch)
{
    // 4 x 2 pixels in rows of 20 bytes (4 bytes of padding per row).
    const uint8_t source[40] = {
        1, 10, 0, 255, 1, 20, 0, 255, 100, 0, 3, 0, 200, 0,   3, 1, 9, 9, 9, 9,
        1, 30, 0, 255, 2, 40, 1, 254, 50,  0, 3, 0, 51,  255, 4, 2, 9, 9, 9, 9,
    };
    uint8_t destination[8] = {};
    // The padding bytes hold 9, so a wrong pitch would shift the second row's samples and spoil
    // the sums. The second block gives (100+200+50+51)>>2 = 100, 255>>2 = 63, 13>>2 = 3 and 3>>2 =
    // 0.
    HalveImage(source, 4, 2, 20, destination, 8, kPixelFormatArgb);
    // (1+1+1+2)>>2 = 1, (10+20+30+40)>>2 = 25, (0+0+0+1)>>2 = 0, (255*3+254)>>2 = 254
    const uint8_t expected[8] = {1, 25, 0, 254, 100, 63, 3, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(destination[i], expected[i]) << "byte " << i;
}

TEST(HalveImage, AveragesEachChannelOfSixteenBitPixels)
{
    struct Case
    {
        int format;
        uint16_t words[4];
        uint16_t expected;
    };
    const Case cases[] = {
        // A4R4G4B4: channels 0xF,0x0,0x0,0x0 average per nibble, not per byte.
        {kPixelFormatArgb4444, {0xF0F0, 0x0F0F, 0xF0F0, 0x0F0F}, 0x7777},
        {kPixelFormatArgb4444, {0x1234, 0x1234, 0x1234, 0x1235}, 0x1234},
        // A1R5G5B5: alpha survives only when all four have it.
        {kPixelFormatArgb1555, {0x8000 | (31 << 10), 0x8000, 0x8000, 0x8000}, 0x8000 | (7 << 10)},
        {kPixelFormatArgb1555, {0x8000, 0x8000, 0x8000, 0x001F}, 0x0007},
        // R5G6B5: the six-bit green keeps its range.
        {kPixelFormatRgb565, {63 << 5, 63 << 5, 63 << 5, 63 << 5}, 63 << 5},
        {kPixelFormatRgb565, {0xF800, 0x0000, 0xF800, 0x0000}, 15 << 11},
    };
    for (const Case& c : cases) {
        uint8_t source[8];
        // Words are stored low byte first, and the result below is put together in the same order.
        for (int i = 0; i < 4; ++i) {
            source[2 * i] = static_cast<uint8_t>(c.words[i] & 0xFF);
            source[2 * i + 1] = static_cast<uint8_t>(c.words[i] >> 8);
        }
        uint8_t destination[2] = {};
        HalveImage(source, 2, 2, 4, destination, 2, c.format);
        EXPECT_EQ(destination[0] | (destination[1] << 8), c.expected) << "format " << c.format;
    }
}

TEST(MipChain, SquareChainHoldsBoxAverages)
{
    // A 4 x 4 grey ramp in the blue byte.
    std::vector<uint8_t> level0(4 * 4 * 4, 0);
    // The largest value is 15 * 16 = 240, so the ramp fits a byte.
    for (int i = 0; i < 16; ++i)
        level0[4 * i] = static_cast<uint8_t>(i * 16);
    const auto levels = BuildMipChain(level0.data(), 4, 4, kPixelFormatNative);
    // The chain leaves out the source level: 4 x 4 yields only the 2 x 2 and 1 x 1 images.
    ASSERT_EQ(levels.size(), 2u);
    ASSERT_EQ(levels[0].size(), 2u * 2 * 4);
    ASSERT_EQ(levels[1].size(), 4u);
    // Blocks (0,1,4,5), (2,3,6,7), (8,9,12,13), (10,11,14,15) times 16, averaged.
    EXPECT_EQ(levels[0][0], 40);
    // Texels are four bytes apart and only their first byte is set, hence the index steps of 4.
    EXPECT_EQ(levels[0][4], 72);
    EXPECT_EQ(levels[0][8], 168);
    EXPECT_EQ(levels[0][12], 200);
    EXPECT_EQ(levels[1][0], (40 + 72 + 168 + 200) / 4);
}

TEST(MipChain, OblongChainIsFilledDownToOneByOne)
{
    // 8 x 2 R5G6B5 pixels with only blue set: 2x on top, 2x + 16 below.
    std::vector<uint8_t> level0(8 * 2 * 2, 0);
    // Blue stays at or below 2 * 7 + 16 = 30, which fits its five bits, so every high byte remains
    // zero.
    for (int x = 0; x < 8; ++x) {
        level0[2 * x] = static_cast<uint8_t>(2 * x);
        level0[16 + 2 * x] = static_cast<uint8_t>(2 * x + 16);
    }
    // This count includes the source level, so it is one more than the number of vectors returned
    // below.
    EXPECT_EQ(MipLevelCount(8, 2), 4);
    const auto levels = BuildMipChain(level0.data(), 8, 2, kPixelFormatRgb565);
    // The first block is (0 + 2 + 16 + 18) / 4 = 9. From 4 x 1 on, only the width can halve, so
    // pairs are averaged: (9 + 13) / 2 = 11, then (11 + 19) / 2 = 15.
    const std::vector<std::vector<int>> expected = {{9, 13, 17, 21}, {11, 19}, {15}};
    ASSERT_EQ(levels.size(), expected.size());
    for (size_t l = 0; l < levels.size(); ++l) {
        ASSERT_EQ(levels[l].size(), expected[l].size() * 2) << "level " << l + 1;
        for (size_t i = 0; i < expected[l].size(); ++i) {
            EXPECT_EQ(levels[l][2 * i], expected[l][i]) << "level " << l + 1 << " texel " << i;
            EXPECT_EQ(levels[l][2 * i + 1], 0);
        }
    }
}

TEST(MipChain, LevelCountCoversEveryHalving)
{
    EXPECT_EQ(MipLevelCount(1, 1), 1);
    EXPECT_EQ(MipLevelCount(2048, 2048), 12);
    EXPECT_EQ(MipLevelCount(1024, 1), 11);
    // Odd sizes round down: 5 x 3, 2 x 1, 1 x 1.
    EXPECT_EQ(MipLevelCount(5, 3), 3);
}
