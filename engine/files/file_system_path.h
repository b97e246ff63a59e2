#pragma once
// Path parts with "/" as the only separator.

#include <string_view>

// The text after the last "/" (all of it when there is none).
std::string_view BaseName(std::string_view path);
// The text up to and including the last "/" (empty when there is none).
std::string_view DirName(std::string_view path);
// True for a relative path that stays inside the folder it is taken from:
// not empty, no leading "/", no ".." part and no NUL byte.
bool IsInsidePath(std::string_view path);
