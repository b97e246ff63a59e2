#pragma once

#include <optional>

#include "engine/platform/virtual_screen_size.h"

// What the command line asks for. Switches are compared exactly
// (case-sensitive, whole argument); the last one of a kind wins; anything
// else is ignored.
//   "/fs" full screen, "/wn" windowed,
//   "/4x3" "/3x2" "/15x9" "/16x9" "/16x10" the aspect mode,
//   "/sd" standard-definition textures.
struct CommandLineSwitches
{
    std::optional<bool> fullScreen;
    std::optional<AspectMode> aspectMode;
    bool standardDefinition = false;
};

// argv[0] is the program and is skipped.
CommandLineSwitches ParseCommandLine(int argc, const char* const* argv);
