#pragma once

#include <string>
#include <string_view>

// Every byte upper-cased by the user's default locale (the one the
// environment names), or by the "C" locale when that cannot be loaded.
// In UTF-8 locales only ASCII letters change.
std::string ToUpperUserLocale(std::string_view text);
