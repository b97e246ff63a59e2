/*
 * Upper-cases bytes with a locale loaded on first use and shared by later calls; without one, the
 * text comes back unchanged.
 */
#include "engine/text/upper_case.h"

#include <ctype.h>
#include <locale.h>

static locale_t UserLocale()
{
    // Loaded once and kept for the life of the process.
    static const locale_t locale = [] {
        locale_t loaded = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
        return loaded ? loaded : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
    }();
    return locale;
}

std::string ToUpperUserLocale(std::string_view text)
{
    const locale_t locale = UserLocale();
    std::string out(text);
    if (!locale)
        return out;
    // toupper_l needs an unsigned char value; a plain char may be negative.
    for (char& c : out)
        c = static_cast<char>(toupper_l(static_cast<unsigned char>(c), locale));
    return out;
}
