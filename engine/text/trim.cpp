/*
 * Finds the kept range from both ends, then erases the tail before the head, so that `end` is
 * still a valid index.
 */
#include "engine/text/trim.h"

static bool IsTrimmed(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

void TrimWhitespace(std::u16string& text)
{
    size_t end = text.size();
    while (end > 0 && IsTrimmed(text[end - 1]))
        --end;
    size_t begin = 0;
    while (begin < end && IsTrimmed(text[begin]))
        ++begin;
    text.erase(end);
    text.erase(0, begin);
}
