/*
 * Fills content text with values only when the text's conversions match the arguments; otherwise
 * it shows the text with the conversions removed. ContentFormatFits checks before
 * FormatWideStringArgs runs, and both loops here use ConversionEnd to find where a conversion
 * stops, so they agree on its extent.
 */
#include "engine/text/content_format.h"

#include "engine/text/format.h"

namespace {

bool IsLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The end of the conversion starting at the "%" at p ("-", zeros, a width,
// a letter), or null when none starts there.
const char16_t* ConversionEnd(const char16_t* p)
{
    // The terminating zero is neither digit nor letter, so the scan stops at it; for "%-05d" the
    // result points just past the d.
    ++p;
    if (*p == u'-')
        ++p;
    while (*p >= u'0' && *p <= u'9')
        ++p;
    return IsLetter(*p) ? p + 1 : nullptr;
}

bool Takes(char16_t conversion, const FormatArg& arg)
{
    switch (conversion) {
    case u'd':
    case u'i':
    case u'u':
    case u'x':
    case u'X':
    case u'c':
        return arg.GetKind() == FormatArg::Kind::Integer ||
               arg.GetKind() == FormatArg::Kind::Double;
    case u's': return arg.GetKind() == FormatArg::Kind::Wide && arg.GetWide() != nullptr;
    default: return false;
    }
}

} // namespace

bool ContentFormatFits(const char16_t* format, std::span<const FormatArg> args)
{
    size_t next = 0;
    for (const char16_t* p = format; p && *p; ++p) {
        if (*p != u'%')
            continue;
        if (p[1] == u'%') {
            ++p;
            continue;
        }
        const char16_t* end = ConversionEnd(p);
        if (!end || next >= args.size() || !Takes(end[-1], args[next]))
            return false;
        ++next;
        // Stops on the letter, so the loop's ++p lands after it.
        p = end - 1;
    }
    return true;
}

std::u16string& FormatContentTextArgs(std::u16string& out, const char16_t* format,
                                      std::span<const FormatArg> args)
{
    if (ContentFormatFits(format, args))
        return FormatWideStringArgs(out, format, args);
    out.clear();
    // Here "%5d/%q %%" comes out as "/ %", and the sign in "50% off" stays because a space follows
    // it.
    for (const char16_t* p = format; p && *p; ++p) {
        if (*p != u'%') {
            out += *p;
        } else if (p[1] == u'%') {
            out += u'%';
            ++p;
        } else if (const char16_t* end = ConversionEnd(p)) {
            p = end - 1;
        } else {
            out += u'%';
        }
    }
    return out;
}
