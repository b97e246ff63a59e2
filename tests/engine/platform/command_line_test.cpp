/*
 * Checks how command line arguments turn into CommandLineSwitches. Parse puts a program name in
 * front of the given arguments, as a real argv has one, and hands the array to ParseCommandLine.
 */
#include "engine/platform/command_line.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// Taken by value because the program name is inserted into it.
CommandLineSwitches Parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "kalverin");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

} // namespace

TEST(CommandLine, Switches)
{
    struct Case
    {
        std::vector<const char*> arguments;
        // An empty optional means that no such switch was given, which differs from false, the
        // result of "/wn".
        std::optional<bool> fullScreen;
        std::optional<AspectMode> aspectMode;
        bool standardDefinition;
    };
    // Where two switches set the same value the later one wins: "/fs" then "/wn" ends as false,
    // the reverse as true.
    const Case cases[] = {
        {{}, std::nullopt, std::nullopt, false},
        {{"/fs"}, true, std::nullopt, false},
        {{"/fs", "/wn"}, false, std::nullopt, false},
        {{"/wn", "/fs"}, true, std::nullopt, false},
        {{"/16x9", "/4x3"}, std::nullopt, kAspect4x3, false},
        {{"/3x2"}, std::nullopt, kAspect3x2, false},
        {{"/15x9"}, std::nullopt, kAspect15x9, false},
        {{"/16x10"}, std::nullopt, kAspect16x10, false},
        {{"/sd"}, std::nullopt, std::nullopt, true},
        // Exact, case-sensitive, whole-argument matches only.
        {{"/FS", "/Sd", "fs", "/fs2", "/16x9 ", "-fs", ""}, std::nullopt, std::nullopt, false},
        {{"/fs", "/4x3", "/sd", "/WN"}, true, kAspect4x3, true},
    };
    for (const Case& c : cases) {
        CommandLineSwitches switches = Parse(c.arguments);
        EXPECT_EQ(switches.fullScreen, c.fullScreen);
        EXPECT_EQ(switches.aspectMode, c.aspectMode);
        EXPECT_EQ(switches.standardDefinition, c.standardDefinition);
    }
}

TEST(CommandLine, ProgramNameIsNotASwitch)
{
    // The switch stands in the program name's place and the count is 1, so nothing is left to
    // parse.
    const char* arguments[] = {"/fs"};
    EXPECT_FALSE(ParseCommandLine(1, arguments).fullScreen.has_value());
}
