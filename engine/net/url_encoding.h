#pragma once

#include <string>
#include <string_view>

// Percent-encoding of query values. Letters, digits and "-_.~" stay, a
// blank becomes "+", every other byte "%" and two upper-case hex digits.
std::string UrlEncode(std::string_view text);
// The reverse: "+" is a blank and "%" with two hex digits one byte. A "%"
// with fewer than two characters after it is dropped; one followed by
// anything but two hex digits is kept as it is.
std::string UrlDecode(std::string_view text);
