#pragma once

#include <span>
#include <string>

#include "engine/text/format_arg.h"

// Texts from content (string tables) used as formats for values the code
// supplies. A text fits when each of its conversions has an argument in
// its place of a kind the conversion takes (%d %i %u %x %X %c a number, %s
// a wide text); arguments left over are ignored. A text that does not fit
// is shown without any value: its conversions ("%" with "-", "0", a width
// and a letter) are dropped, "%%" gives "%" and any other "%" stays.
bool ContentFormatFits(const char16_t* format, std::span<const FormatArg> args);
std::u16string& FormatContentTextArgs(std::u16string& out, const char16_t* format,
                                      std::span<const FormatArg> args);

template <typename... Args>
std::u16string& FormatContentText(std::u16string& out, const char16_t* format, const Args&... args)
{
    const FormatArg packed[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(0)};
    return FormatContentTextArgs(out, format, std::span(packed, sizeof...(Args)));
}
