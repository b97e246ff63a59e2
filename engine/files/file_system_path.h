#pragma once
// Path parts with "/" as the only separator.

#include <string_view>

// The text after the last "/" (all of it when there is none).
std::string_view BaseName(std::string_view path);
// The text up to and including the last "/" (empty when there is none).
std::string_view DirName(std::string_view path);
