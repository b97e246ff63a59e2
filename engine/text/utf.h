#pragma once

#include <string>
#include <string_view>

// Conversions between UTF-8 (data files), UTF-16 (text shown to the player)
// and byte-wise widened ASCII keys. Malformed input becomes "?" per bad
// sequence; nothing is dropped silently except a high surrogate at the end.

std::u16string Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::u16string_view text);
// Each byte becomes one code unit of the same value (0x80-0xFF become
// U+0080-U+00FF).
std::u16string NarrowToWide(std::string_view text);
