/*
 * Runs the format engine twice over the same input: a pass with a null cursor counts, the string
 * is resized, and a second pass fills it. The format and arguments must not point into `out`,
 * which changes between the passes.
 */
#include "engine/text/format.h"

#include "engine/text/format_engine.h"

template <typename Ch>
static std::basic_string<Ch>& FormatInto(std::basic_string<Ch>& out, const Ch* format,
                                         std::span<const FormatArg> args)
{
    const size_t length = RunFormatEngine<Ch>(nullptr, format, args);
    out.resize(length);
    // The engine's closing NUL lands on out[length], where the string keeps its own terminator.
    if (length == 0 || RunFormatEngine<Ch>(out.data(), format, args) == 0)
        out.clear();
    return out;
}

std::string& FormatStringArgs(std::string& out, const char* format, std::span<const FormatArg> args)
{
    return FormatInto(out, format, args);
}

std::u16string& FormatWideStringArgs(std::u16string& out, const char16_t* format,
                                     std::span<const FormatArg> args)
{
    return FormatInto(out, format, args);
}
