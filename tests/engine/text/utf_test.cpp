/*
 * Checks the conversions between UTF-8 and UTF-16 with tables of good and damaged input, then with
 * a random round trip. Damage does not stop a conversion: the bad part becomes a question mark and
 * reading goes on, except that a high surrogate at the very end is dropped.
 */
#include "engine/text/utf.h"

#include <gtest/gtest.h>

#include <random>

TEST(Utf8ToWide, DecodesAndReplacesBadSequences)
{
    struct Case
    {
        std::string in;
        std::u16string expected;
    };
    // One mark stands for a whole bad sequence: E0 A4 C3 A9 gives a single mark for the
    // interrupted start, then C3 A9 decodes normally.
    const Case cases[] = {
        {"plain", u"plain"},
        {"\xD0\x9F", u"\u041F"},
        {"\xE0\xA4\x85", u"\u0905"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"}, // U+10FFFF, the last value
        {"\xF4\x90\x80\x80", u"?"},            // U+110000 and above
        {"\xF8\x88\x80\x80\x80", u"?"},        // five bytes
        {"\xFC\x84\x80\x80\x80\x80", u"?"},    // six bytes
        {"\xC0\x80", u"?"},                    // overlong
        {"\xE0\x80\xAF", u"?"},
        {"\xF0\x8F\xBF\xBF", u"?"},
        {"\xC3\x41", u"?A"}, // interrupted
        {"\xE0\xA4", u"?"},  // cut off at the end
        {"\xE0\xA4\xC3\xA9", u"?\u00e9"},
        {"\x80", u"?"}, // stray continuation
        {"a\xFE\xFF"
         "b",
         u"a??b"},
        {"\xED\xA0\x80", u"\xD800"}, // an encoded surrogate passes
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToWide(c.in), c.expected) << testing::PrintToString(c.in);
}

TEST(WideToUtf8, EncodesAndReplacesBadSurrogates)
{
    struct Case
    {
        std::u16string in;
        std::string expected;
    };
    // In D83D D83D DE00 the first unit has no partner and becomes a mark, while the second still
    // pairs with DE00.
    const Case cases[] = {
        {u"plain", "plain"},
        {u"\u00e9", "\xC3\xA9"},
        {u"\u0905", "\xE0\xA4\x85"},
        {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        {u"\xD83D"
         u"A",
         "?A"},
        {u"\xD83D\xD83D\xDE00", "?\xF0\x9F\x98\x80"},
        {u"\xDE00", "?"},
        {u"ab\xD83D", "ab"}, // trailing high surrogate
    };
    for (const Case& c : cases)
        EXPECT_EQ(WideToUtf8(c.in), c.expected) << testing::PrintToString(c.expected);
}

TEST(Utf, ValidTextRoundTrips)
{
    // The fixed seed repeats the same texts on every run.
    std::mt19937 engine(2024);
    // The upper bound is lowered by the 0x800 surrogates skipped below, so the shifted values end
    // exactly at 0x10FFFF.
    std::uniform_int_distribution<uint32_t> codePoint(1, 0x10FFFF - 0x800);
    for (int round = 0; round < 200; ++round) {
        std::u16string text;
        for (int i = 0; i < 20; ++i) {
            uint32_t value = codePoint(engine);
            if (value >= 0xD800)
                value += 0x800; // skip the surrogate block
            if (value > 0xFFFF) {
                // For 0x1F600 this leaves 0xF600: the upper bits 0x3D give D83D and the low ten
                // bits 0x200 give DE00.
                value -= 0x10000;
                text.push_back(static_cast<char16_t>(0xD800 + (value >> 10)));
                text.push_back(static_cast<char16_t>(0xDC00 + (value & 0x3FF)));
            } else {
                text.push_back(static_cast<char16_t>(value));
            }
        }
        ASSERT_EQ(Utf8ToWide(WideToUtf8(text)), text);
    }
}

TEST(NarrowToWide, WidensEachByte)
{
    EXPECT_EQ(NarrowToWide("key_1"), u"key_1");
    // Bytes are widened as unsigned values and not decoded as UTF-8; sign extension would turn E9
    // into FFE9.
    EXPECT_EQ(NarrowToWide("\xE9\xFF"), u"\u00e9\u00ff");
}
