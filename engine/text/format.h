#pragma once

#include <span>
#include <string>

#include "engine/text/format_arg.h"

// The game's own printf-style formatter. Conversions: %d %i %u %x %X %c %s,
// and %f in the narrow form only (the field number is then the number of
// decimals, 4 when absent). Flags: "-" (left-justify) then "0" (zero pad),
// then the field width. The narrow form skips one "." right after "%", so
// "%.2f" reads as "%2f". Any other conversion prints nothing and takes no
// argument. A conversion whose argument is missing or of the wrong kind
// prints nothing; an integer for %f and a double for an integer conversion
// are converted.

std::string& FormatStringArgs(std::string& out, const char* format,
                              std::span<const FormatArg> args);
std::u16string& FormatWideStringArgs(std::u16string& out, const char16_t* format,
                                     std::span<const FormatArg> args);

template <typename... Args>
std::string& FormatString(std::string& out, const char* format, const Args&... args)
{
    const FormatArg packed[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(0)};
    return FormatStringArgs(out, format, std::span(packed, sizeof...(Args)));
}

template <typename... Args>
std::u16string& FormatWideString(std::u16string& out, const char16_t* format, const Args&... args)
{
    const FormatArg packed[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(0)};
    return FormatWideStringArgs(out, format, std::span(packed, sizeof...(Args)));
}
