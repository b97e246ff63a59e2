/*
 * Turns integers and floating-point values into ASCII digits without using a locale. Digits come
 * out lowest first, so they are gathered in a scratch array and copied in reverse. The fixed-point
 * path splits a value into a whole part and a scaled fraction, and prints both through the same
 * digit writer.
 */
#include "engine/text/format_number.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace {
// Writes the decimal digits of `value` ("0" for 0), at least `minDigits`
// of them with leading zeros.
template <typename Unsigned>
size_t WriteDigits(Unsigned value, int minDigits, char* buffer)
{
    // The longest input is the whole part of a float, at most 39 digits.
    char reversed[kNumberBufferSize];
    size_t count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    while (count < static_cast<size_t>(minDigits))
        reversed[count++] = '0';
    for (size_t i = 0; i < count; ++i)
        buffer[i] = reversed[count - 1 - i];
    return count;
}

size_t WriteText(const char* text, char* buffer)
{
    const size_t length = std::strlen(text);
    std::memcpy(buffer, text, length);
    return length;
}
} // namespace

size_t FormatSignedDecimal(int32_t value, char* buffer)
{
    if (value >= 0)
        return WriteDigits(static_cast<uint32_t>(value), 1, buffer);
    buffer[0] = '-';
    // Negating in unsigned arithmetic keeps INT32_MIN defined.
    return 1 + WriteDigits(0u - static_cast<uint32_t>(value), 1, buffer + 1);
}

size_t FormatUnsignedDecimal(uint32_t value, char* buffer)
{
    return WriteDigits(value, 1, buffer);
}

size_t FormatHex(uint32_t value, bool upperCase, char* buffer)
{
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    // Four bits per digit, so a 32-bit value never needs more than eight.
    char reversed[8];
    size_t count = 0;
    do {
        reversed[count++] = digits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    for (size_t i = 0; i < count; ++i)
        buffer[i] = reversed[count - 1 - i];
    return count;
}

size_t FormatFixed(double value, int decimals, char* buffer)
{
    if (std::isnan(value))
        return WriteText("nan", buffer);
    if (std::fabs(value) > FLT_MAX) // also infinity; narrowing would be undefined
        return WriteText(value < 0 ? "-inf" : "inf", buffer);
    const float narrowed = static_cast<float>(value);
    // Negative zero gets no sign, but a small negative value keeps it: -0.001 with 2 decimals
    // prints "-0.00".
    const bool negative = narrowed < 0.0f;
    const float magnitude = std::fabs(narrowed);

    // With at most 9 places, `unit` reaches 1000000000, which still fits in 32 bits.
    const int places = std::clamp(decimals, 1, kMaxDecimals);
    uint32_t unit = 1;
    for (int i = 0; i < places; ++i)
        unit *= 10;

    const float wholeFloat = std::floor(magnitude);
    // Every finite float's whole part fits in 128 bits.
    unsigned __int128 whole = static_cast<unsigned __int128>(wholeFloat);
    uint32_t fraction = static_cast<uint32_t>(
        std::floor((magnitude - wholeFloat) * static_cast<float>(unit) + 0.5f));
    // Rounding can reach a full unit: 1.999 with 2 decimals gives a fraction of 100, which becomes
    // 0 and carries to print "2.00".
    if (fraction >= unit) {
        fraction = 0;
        ++whole;
    }

    size_t length = 0;
    if (negative)
        buffer[length++] = '-';
    length += WriteDigits(whole, 1, buffer + length);
    buffer[length++] = '.';
    // The minimum digit count restores leading zeros: 3.05 with 2 decimals has the fraction 5,
    // printed as "05".
    length += WriteDigits(fraction, places, buffer + length);
    return length;
}
