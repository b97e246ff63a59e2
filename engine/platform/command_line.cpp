/*
 * Turns the program's arguments into a set of switches by walking them once from left to right, so
 * later ones overwrite earlier ones.
 */
#include "engine/platform/command_line.h"

#include <cstring>

namespace {

struct AspectSwitch
{
    const char* text;
    AspectMode mode;
};

// A further aspect switch needs only an entry here.
constexpr AspectSwitch kAspectSwitches[] = {
    {"/4x3", kAspect4x3},   {"/3x2", kAspect3x2},     {"/15x9", kAspect15x9},
    {"/16x9", kAspect16x9}, {"/16x10", kAspect16x10},
};

} // namespace

CommandLineSwitches ParseCommandLine(int argc, const char* const* argv)
{
    // The optional fields stay empty unless a switch sets them, so callers can tell "/wn" from no
    // request at all.
    CommandLineSwitches switches;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "/fs") == 0)
            switches.fullScreen = true;
        else if (std::strcmp(argument, "/wn") == 0)
            switches.fullScreen = false;
        else if (std::strcmp(argument, "/sd") == 0)
            switches.standardDefinition = true;
        for (const AspectSwitch& aspect : kAspectSwitches)
            if (std::strcmp(argument, aspect.text) == 0)
                switches.aspectMode = aspect.mode;
    }
    return switches;
}
