/*
 * Converts between UTF-8 and UTF-16 and widens single bytes, putting "?" in place of malformed
 * input instead of failing. The UTF-8 reader classifies a lead byte, gathers continuation bytes
 * while they last and checks the value before encoding it; the UTF-16 reader joins surrogate pairs
 * first. Each turn of a loop consumes at least one unit, so they end on any input.
 */
#include "engine/text/utf.h"

#include <cstdint>

namespace {
constexpr char16_t kReplacement = u'?';
constexpr uint32_t kMaxCodePoint = 0x10FFFF;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// How many continuation bytes follow `lead`, and its payload bits;
// false for a byte that cannot begin a sequence.
bool DecodeLead(unsigned char lead, int& continuations, uint32_t& payload)
{
    for (int count = 1; count <= 5; ++count) {
        const unsigned mask = (0xFFu << (6 - count)) & 0xFFu; // 11000000 ... 11111110
        const unsigned pattern = (mask << 1) & 0xFFu;         // 11000000 ... 11111100
        // For count 2 the mask is 0xF0 and the pattern 0xE0, so 0xE2 has two continuations and
        // payload 2. Five- and six-byte leads are accepted too, so that such a sequence is read
        // whole and gives one "?".
        if ((lead & mask) == pattern) {
            continuations = count;
            payload = lead & ~mask & 0xFFu;
            return true;
        }
    }
    return false;
}

// The smallest value that needs a sequence of 1 + continuations bytes.
uint32_t SmallestValue(int continuations)
{
    // Two continuations give 0x800 and three 0x10000; for one the formula would give 0x40, hence
    // the special case.
    return continuations == 1 ? 0x80u : 1u << (5 * continuations + 1);
}

void AppendUtf16(std::u16string& out, uint32_t value)
{
    if (value <= 0xFFFF) {
        out.push_back(static_cast<char16_t>(value));
        return;
    }
    // 0x1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00. The value must not exceed
    // kMaxCodePoint.
    value -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (value >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (value & 0x3FF)));
}

void AppendUtf8(std::string& out, uint32_t value)
{
    if (value < 0x80) {
        out.push_back(static_cast<char>(value));
    } else if (value < 0x800) {
        out.push_back(static_cast<char>(0xC0 | value >> 6));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    } else if (value < 0x10000) {
        // 0x20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
        out.push_back(static_cast<char>(0xE0 | value >> 12));
        out.push_back(static_cast<char>(0x80 | (value >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | value >> 18));
        out.push_back(static_cast<char>(0x80 | (value >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (value >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
    }
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
} // namespace

std::u16string Utf8ToWide(std::string_view text)
{
    std::u16string out;
    // No sequence yields more UTF-16 units than it has bytes, so this is enough for the whole
    // result.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) {
            out.push_back(lead);
            continue;
        }
        int continuations = 0;
        uint32_t value = 0;
        if (!DecodeLead(lead, continuations, value)) {
            out.push_back(kReplacement);
            continue;
        }
        int read = 0;
        while (read < continuations && i < text.size() &&
               IsContinuation(static_cast<unsigned char>(text[i]))) {
            // Even five continuations make only 31 bits, so the shift loses nothing.
            value = value << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
            ++i;
            ++read;
        }
        // A cut-off sequence leaves the interrupting byte to be read again.
        if (read < continuations || value < SmallestValue(continuations) || value > kMaxCodePoint)
            out.push_back(kReplacement);
        else
            AppendUtf16(out, value);
    }
    return out;
}

std::string WideToUtf8(std::u16string_view text)
{
    std::string out;
    // Only a starting size: one unit can take three bytes.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char16_t unit = text[i++];
        if (IsHighSurrogate(unit)) {
            if (i == text.size())
                break;
            // The unit after an unpaired high surrogate is not consumed; the next turn converts it
            // on its own.
            if (!IsLowSurrogate(text[i])) {
                out.push_back('?');
                continue;
            }
            const char16_t low = text[i++];
            // Undoes the surrogate split: 0xD83D and 0xDE00 give 0x1F600.
            AppendUtf8(out, 0x10000 + ((unit & 0x3FFu) << 10) + (low & 0x3FFu));
        } else if (IsLowSurrogate(unit)) {
            out.push_back('?');
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string NarrowToWide(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    // Without the unsigned cast, a signed char 0xE9 would widen to 0xFFE9 instead of 0x00E9.
    for (char c : text)
        out.push_back(static_cast<unsigned char>(c));
    return out;
}
