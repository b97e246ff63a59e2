/*
 * Checks the text form of the object flags, in which each letter stands for one bit, by parsing
 * letters, formatting bits and going there and back.
 */
#include <gtest/gtest.h>

#include "world/objects/object_flags.h"

namespace {

struct LetterCase
{
    const char* letters;
    uint32_t bits;
};

TEST(ObjectFlags, LettersSetTheirBits)
{
    // Codes from 97 ('a') up count from 97 and lower ones from 39, so 'A' (65) is bit 26, right
    // after 'z'. The result wraps to 32 bits: a space gives 32 - 39 = -7, hence bit 25, and 0xC3
    // gives 195 - 97 = 98, hence bit 2.
    const LetterCase cases[] = {
        {"", 0u},
        {"bi", kFlagBackground | kFlagHidden},
        {"A", kFlagMoving},
        {"C", kFlagAdditive},
        {"F", kFlagUnusedF},
        {"bb", kFlagBackground},
        {"'", 1u << 0},  // 39: the first code of the upper range
        {" ", 1u << 25}, // below 39 the remainder wraps into 0..31
        {"\x01", 1u << 26},
        {"\xC3", 1u << 2}, // a UTF-8 lead byte is read unsigned
        {"{", 1u << 26},   // 123 - 97
    };
    for (const LetterCase& c : cases)
        EXPECT_EQ(ParseObjectFlags(c.letters), c.bits) << '"' << c.letters << '"';
}

TEST(ObjectFlags, WrittenFromBitZeroUpAndReadBack)
{
    // The order of the output follows the bits, not the order in which the flags were combined.
    EXPECT_EQ(FormatObjectFlags(kFlagMoving | kFlagBackground), "bA");
    EXPECT_EQ(FormatObjectFlags(0), "");
    EXPECT_EQ(FormatObjectFlags(0xFFFFFFFFu), "abcdefghijklmnopqrstuvwxyzABCDEF");
    for (int bit = 0; bit < 32; ++bit)
        EXPECT_EQ(ParseObjectFlags(FormatObjectFlags(1u << bit)), 1u << bit) << bit;
}

} // namespace
