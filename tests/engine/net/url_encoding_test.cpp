/*
 * Tests the two directions of URL encoding one by one and then as a round trip. Both work on
 * bytes, not characters, so Latin-1 and UTF-8 names pass through alike.
 */
#include "engine/net/url_encoding.h"

#include <gtest/gtest.h>

#include <string>

TEST(UrlEncode, KeepsUnreservedAndEscapesTheRest)
{
    struct Case
    {
        std::string in;
        std::string expected;
    };
    // A space becomes "+", so a real plus sign has to become "%2B" to stay distinct. The two UTF-8
    // bytes C3 B6 give two escapes.
    const Case cases[] = {
        {"Ann Lee", "Ann+Lee"},
        {"Ren\xE9", "Ren%E9"},
        {"a/b", "a%2Fb"},
        {"-_.~AZaz09", "-_.~AZaz09"},
        {"a+b&c=d%e?f#g", "a%2Bb%26c%3Dd%25e%3Ff%23g"},
        {"B\xC3\xB6rk B", "B%C3%B6rk+B"},
        {std::string("\x01\x7F\xFF", 3), "%01%7F%FF"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlEncode(c.in), c.expected) << c.in;
}

TEST(UrlDecode, DecodesEscapesAndKeepsMalformedOnes)
{
    struct Case
    {
        std::string in;
        std::string expected;
    };
    // In "%%41" the first "%" is followed by "%4", which is not hex, so it stays and "%41" still
    // decodes to "A". In "100%+" the "%" has one character after it and is dropped, and the "+"
    // then becomes a space.
    const Case cases[] = {
        {"Ann+Lee", "Ann Lee"},
        {"%41%6a", "Aj"},
        {"B%C3%B6rk%20B", "B\xC3\xB6rk B"},
        {"abc%4", "abc4"}, // "%" with one character after it is dropped
        {"abc%", "abc"},
        {"%zz%4G", "%zz%4G"}, // not two hex digits: kept as they are
        {"100%+", "100 "},
        {"%%41", "%A"},
        {"%2B+", "+ "},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlDecode(c.in), c.expected) << c.in;
}

TEST(UrlEncoding, RoundTripsEveryByteAndUtf8NamesWithReservedCharacters)
{
    std::string allBytes;
    // Zero is left out. The counter is an int because an 8-bit one could not pass 255 to end the
    // loop.
    for (int b = 1; b <= 255; ++b)
        allBytes += static_cast<char>(b);
    const std::string names[] = {
        allBytes,
        "Zo\xC3\xAB & J\xC3\xBCrgen = 100% + \xE2\x82\xAC?",
        "\xE5\xB0\x8F\xE6\x98\x8E/#;:@",
        "\xF0\x9F\x98\x80 ~x~",
    };
    for (const std::string& name : names) {
        const std::string encoded = UrlEncode(name);
        // Unreserved characters, "+" and "%" are all that encoded text may consist of.
        EXPECT_EQ(encoded.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~+%"),
                  std::string::npos)
            << encoded;
        EXPECT_EQ(UrlDecode(encoded), name);
    }
}
