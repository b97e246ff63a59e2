/*
 * Converts query values to and from percent-encoding, one byte at a time. Literal '+' and '%' are
 * themselves escaped, so UrlDecode restores whatever UrlEncode wrote.
 */
#include "engine/net/url_encoding.h"

namespace {
bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

// The value of a hexadecimal digit, -1 for any other character.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::string UrlEncode(std::string_view text)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // The worst case, in which each byte becomes three characters.
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // A negative char would give a negative table index. The UTF-8 bytes C3 A9 become
        // "%C3%A9".
        const unsigned char c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c))
            out += ch;
        else if (c == ' ')
            out += '+';
        else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 0xF];
        }
    }
    return out;
}

std::string UrlDecode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+')
            out += ' ';
        else if (c != '%')
            out += c;
        else if (text.size() - i > 2) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            // Only the '%' is copied; the next passes handle the two characters after it.
            if (high < 0 || low < 0)
                out += c;
            else {
                out += static_cast<char>(high << 4 | low);
                i += 2;
            }
        }
    }
    return out;
}
