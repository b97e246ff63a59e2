/*
 * Walks a format once, copying plain characters and turning each conversion into text made from
 * the next argument. Characters leave through Output, which either stores or merely counts them,
 * so the measuring and the writing pass take the same path and agree on the length. The parse loop
 * fills a FieldSpec and passes it to WriteConversion, whose result decides whether an argument was
 * used up. Integers become digits in a local buffer and then share WriteField with strings and
 * characters.
 */
#include "engine/text/format_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/text/format_number.h"

namespace {
// Field widths stop growing here, so that a long run of digits in a format
// can neither overflow nor ask for a huge string.
constexpr int kMaxFieldWidth = 4096;

// There is no bounds check: a writing pass needs room for the counted length plus the NUL.
template <typename Ch>
class Output
{
public:
    explicit Output(Ch* cursor) : m_cursor(cursor) {}

    void Put(Ch c)
    {
        if (m_cursor)
            *m_cursor++ = c;
        ++m_count;
    }
    void Repeat(Ch c, int count)
    {
        for (int i = 0; i < count; ++i)
            Put(c);
    }
    template <typename Text>
    void Write(const Text* text, size_t length)
    {
        for (size_t i = 0; i < length; ++i)
            Put(static_cast<Ch>(text[i]));
    }
    size_t Finish()
    {
        if (m_cursor)
            *m_cursor = Ch(0);
        return m_count;
    }

private:
    Ch* m_cursor;
    size_t m_count = 0;
};

struct FieldSpec
{
    bool leftJustify = false;
    bool zeroPad = false;
    // 0 means no width was given: nothing is padded, and %f falls back to 4 decimals.
    int width = 0;
};

// Writes a converted text padded to the field width. A leading "-" of a
// zero-padded number stays in front of the zeros. Left-justified fields
// always pad with blanks.
template <typename Ch, typename Text>
void WriteField(Output<Ch>& out, const Text* text, size_t length, const FieldSpec& spec,
                bool isNumber)
{
    // Text as long as the field or longer gets no padding and is never cut. Width 6 with "-42"
    // gives a padding of 3.
    const int padding =
        static_cast<size_t>(spec.width) > length ? spec.width - static_cast<int>(length) : 0;
    if (spec.leftJustify) {
        out.Write(text, length);
        out.Repeat(Ch(' '), padding);
        return;
    }
    if (!spec.zeroPad) {
        out.Repeat(Ch(' '), padding);
        out.Write(text, length);
        return;
    }
    // The sign was already counted in the padding, so putting it first keeps the width: "%06d" of
    // -42 prints "-00042".
    if (isNumber && length > 0 && text[0] == '-') {
        out.Put(Ch('-'));
        ++text;
        --length;
    }
    // Strings and characters take zeros as well: "%05s" of "ab" prints "000ab".
    out.Repeat(Ch('0'), padding);
    out.Write(text, length);
}

// The argument of an integer conversion; a double is truncated toward zero
// and saturated to 32 bits (NaN gives 0).
bool IntegerArgument(const FormatArg& arg, uint32_t& value)
{
    if (arg.GetKind() == FormatArg::Kind::Integer) {
        value = arg.GetInteger();
        return true;
    }
    if (arg.GetKind() != FormatArg::Kind::Double)
        return false;
    const double d = arg.GetDouble();
    // NaN fails both range tests, so it must be caught before the cast, which is undefined for
    // values that do not fit. -2.9 becomes -2, held as 0xFFFFFFFE; 3e9 becomes 2147483647.
    if (std::isnan(d))
        value = 0;
    else if (d <= INT32_MIN)
        value = static_cast<uint32_t>(INT32_MIN);
    else if (d >= INT32_MAX)
        value = INT32_MAX;
    else
        value = static_cast<uint32_t>(static_cast<int32_t>(d));
    return true;
}

// Null when the argument is not text of this character type; narrow and wide strings are not
// converted into each other.
template <typename Ch>
const Ch* TextArgument(const FormatArg& arg);

template <>
const char* TextArgument<char>(const FormatArg& arg)
{
    return arg.GetKind() == FormatArg::Kind::Narrow ? arg.GetNarrow() : nullptr;
}

template <>
const char16_t* TextArgument<char16_t>(const FormatArg& arg)
{
    return arg.GetKind() == FormatArg::Kind::Wide ? arg.GetWide() : nullptr;
}

bool IsNullText(const FormatArg& arg)
{
    return (arg.GetKind() == FormatArg::Kind::Narrow && !arg.GetNarrow()) ||
           (arg.GetKind() == FormatArg::Kind::Wide && !arg.GetWide());
}

template <typename Ch>
void WriteText(Output<Ch>& out, const FormatArg& arg, const FieldSpec& spec)
{
    // Tested before the character type, so a null string of either kind prints "(null)", padded
    // like other text.
    if (IsNullText(arg)) {
        WriteField(out, "(null)", 6, spec, false);
        return;
    }
    const Ch* text = TextArgument<Ch>(arg);
    if (!text)
        return;
    WriteField(out, text, std::char_traits<Ch>::length(text), spec, false);
}

void WriteFloat(Output<char>& out, const FormatArg& arg, int width)
{
    double value = 0.0;
    if (arg.GetKind() == FormatArg::Kind::Double)
        value = arg.GetDouble();
    else if (arg.GetKind() == FormatArg::Kind::Integer)
        value = static_cast<int32_t>(arg.GetInteger());
    else
        return;
    char buffer[kNumberBufferSize];
    out.Write(buffer, FormatFixed(value, width == 0 ? 4 : width, buffer));
}

// Writes one conversion; returns false when `conversion` is not one, so
// that it takes no argument.
template <typename Ch>
bool WriteConversion(Output<Ch>& out, Ch conversion, const FieldSpec& spec, const FormatArg* arg)
{
    char buffer[kNumberBufferSize];
    switch (conversion) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
    // Integer conversions leave the switch to share the argument fetch below; the other cases
    // finish inside it.
    case 'c': break;
    case 's':
        if (arg)
            WriteText(out, *arg, spec);
        return true;
    case 'f':
        if constexpr (std::is_same_v<Ch, char>) {
            if (arg)
                WriteFloat(out, *arg, spec.width);
            return true;
        }
        return false;
    default: return false;
    }

    uint32_t value = 0;
    // Still true for an argument of the wrong kind, so that it is used up and later conversions
    // keep their own arguments.
    if (!arg || !IntegerArgument(*arg, value))
        return true;
    if (conversion == 'c') {
        // Only the low bits that fit the character type count: 0x141 prints "A" in the narrow
        // form.
        const Ch c = static_cast<Ch>(sizeof(Ch) == 1 ? value & 0xFFu : value & 0xFFFFu);
        WriteField(out, &c, 1, spec, false);
        return true;
    }
    size_t length = 0;
    if (conversion == 'd' || conversion == 'i')
        length = FormatSignedDecimal(static_cast<int32_t>(value), buffer);
    else if (conversion == 'u')
        length = FormatUnsignedDecimal(value, buffer);
    else
        length = FormatHex(value, conversion == 'X', buffer);
    WriteField(out, buffer, length, spec, true);
    return true;
}
} // namespace

template <typename Ch>
size_t RunFormatEngine(Ch* cursor, const Ch* format, std::span<const FormatArg> args)
{
    Output<Ch> out(cursor);
    size_t nextArg = 0;
    const Ch* p = format;
    while (p && *p) {
        if (*p != Ch('%')) {
            out.Put(*p++);
            continue;
        }
        ++p;
        if (*p == Ch(0))
            break;
        if (*p == Ch('%')) {
            out.Put(*p++);
            continue;
        }
        // In the wide form the "." is taken as an unknown conversion, so "%.2f" prints the rest,
        // "2f", as plain text.
        if constexpr (std::is_same_v<Ch, char>) {
            if (*p == '.')
                ++p;
        }
        FieldSpec spec;
        if (*p == Ch('-')) {
            spec.leftJustify = true;
            ++p;
        }
        // Leading zeros are taken as the flag before the width is read, so "%010d" means zero
        // padding and width 10.
        while (*p == Ch('0')) {
            spec.zeroPad = true;
            ++p;
        }
        while (*p >= Ch('0') && *p <= Ch('9')) {
            // Capping at each digit keeps the product small: at most 4096 * 10 + 9 before the cap
            // applies.
            spec.width = std::min(spec.width * 10 + static_cast<int>(*p - Ch('0')), kMaxFieldWidth);
            ++p;
        }
        const Ch conversion = *p;
        // A format that ends inside a conversion stops here, before `p` could step past the NUL.
        if (conversion == Ch(0))
            break;
        ++p;
        const FormatArg* arg = nextArg < args.size() ? &args[nextArg] : nullptr;
        if (WriteConversion(out, conversion, spec, arg) && arg)
            ++nextArg;
    }
    return out.Finish();
}

// The template is defined only in this file, so both character types must be instantiated here for
// callers elsewhere to link.
template size_t RunFormatEngine<char>(char*, const char*, std::span<const FormatArg>);
template size_t RunFormatEngine<char16_t>(char16_t*, const char16_t*, std::span<const FormatArg>);
