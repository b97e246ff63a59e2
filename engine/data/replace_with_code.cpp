/*
 * Shrinks each match to one code unit, working from left to right.
 */
#include "engine/data/replace_with_code.h"

void ReplaceAllWithCode(std::u16string& text, std::u16string_view pattern, char16_t code)
{
    // An empty pattern would match at each position, and the text would grow without end.
    if (pattern.empty())
        return;
    for (size_t at = text.find(pattern); at != std::u16string::npos;
         at = text.find(pattern, at + 1))
        text.replace(at, pattern.size(), 1, code);
}
