/*
 * Text becomes numbers through std::from_chars, which ignores the locale. The decimal parsers
 * first strip blanks and a sign with a shared helper, then apply the sign themselves, since
 * from_chars takes no "+". ParseHex goes its own way, digit by digit.
 */
#include "engine/data/parse_number.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

// The number's first character after blanks; `negative` tells a "-" sign.
static const char* SkipBlanksAndSign(const char* text, bool& negative)
{
    // The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    return text;
}

float ParseFloatC(const char* text)
{
    bool negative = false;
    const char* start = SkipBlanksAndSign(text, negative);
    double value = 0.0;
    // from_chars would accept this second minus itself, and "--5" would come out as 5 instead of
    // 0.
    if (*start == '-')
        return 0.0f;
    const auto result = std::from_chars(start, start + std::strlen(start), value);
    // "1e999" thus reads as 0. Text without a number leaves the initial 0.0 in place.
    if (result.ec == std::errc::result_out_of_range)
        value = 0.0;
    return static_cast<float>(negative ? -value : value);
}

int ParseIntC(const char* text)
{
    bool negative = false;
    const char* start = SkipBlanksAndSign(text, negative);
    const char* end = start;
    while (*end >= '0' && *end <= '9')
        ++end;
    uint64_t magnitude = 0;
    const auto result = std::from_chars(start, end, magnitude);
    // The limit is 2147483648, the size of the lowest int. "-3000000000" becomes -2147483648, and
    // "3000000000" becomes 2147483647 by the subtraction at the end.
    constexpr uint64_t kLimit = static_cast<uint64_t>(std::numeric_limits<int>::max()) + 1;
    if (result.ec == std::errc::result_out_of_range || magnitude > kLimit)
        magnitude = kLimit;
    // Negated in 64 bits because 2147483648 does not fit an int.
    if (negative)
        return static_cast<int>(-static_cast<int64_t>(magnitude));
    return static_cast<int>(magnitude == kLimit ? kLimit - 1 : magnitude);
}

int ParseHex(const char* text)
{
    uint32_t value = 0;
    for (;; ++text) {
        uint32_t digit;
        if (*text >= '0' && *text <= '9')
            digit = static_cast<uint32_t>(*text - '0');
        else if (*text >= 'a' && *text <= 'f')
            digit = static_cast<uint32_t>(*text - 'a' + 10);
        else if (*text >= 'A' && *text <= 'F')
            digit = static_cast<uint32_t>(*text - 'A' + 10);
        else
            break;
        // "1A" gives 1 * 16 + 10 = 26. Unsigned arithmetic lets the high digits fall off without
        // overflow.
        value = value * 16 + digit;
    }
    return static_cast<int>(value);
}
