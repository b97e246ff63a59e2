#pragma once

#include <cstddef>
#include <span>

#include "engine/text/format_arg.h"

// The format engine behind FormatString and FormatWideString (char and
// char16_t). Writes through `out` followed by a NUL, or only counts when
// `out` is null; returns the number of characters, the NUL not counted.
// A null format produces nothing.
template <typename Ch>
size_t RunFormatEngine(Ch* out, const Ch* format, std::span<const FormatArg> args);
