#pragma once

#include <cstddef>
#include <cstdint>

// Digit writers of the format engine. Each writes ASCII into `buffer`
// (without a NUL) and returns the number of characters written.

// Large enough for any result below.
constexpr size_t kNumberBufferSize = 64;
// The most decimals "%f" prints.
constexpr int kMaxDecimals = 9;

// Signed decimal; a negative value gets "-".
size_t FormatSignedDecimal(int32_t value, char* buffer);
size_t FormatUnsignedDecimal(uint32_t value, char* buffer);
size_t FormatHex(uint32_t value, bool upperCase, char* buffer);
// Fixed point with exactly `decimals` digits (clamped to 1-kMaxDecimals) after
// the ".", of the value narrowed to single precision; the fraction is
// rounded half up, carrying into the whole part. Values beyond single
// precision print as infinite; "nan", "inf" and "-inf" for the specials.
size_t FormatFixed(double value, int decimals, char* buffer);
