#pragma once

#include <string>
#include <string_view>

// Replaces every occurrence of the pattern by the single character code, in
// place, searching on just after each code so a code is never matched
// again. An empty pattern changes nothing.
void ReplaceAllWithCode(std::u16string& text, std::u16string_view pattern, char16_t code);
