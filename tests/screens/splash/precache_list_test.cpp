/*
 * Checks how the precache list is cut into lines from a byte buffer and its length.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "screens/splash/mode_splash_content.h"

namespace {

struct PrecacheCase
{
    const char* label;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(PrecacheListTest, LinesEndAtCarriageReturns)
{
    // A carriage return ends a line and a line feed after it is dropped. Text with no carriage
    // return behind it is lost, so "first\r\nlost" gives just "first", while blank lines and zero
    // bytes are kept.
    const PrecacheCase cases[] = {
        {"crlf lines",
         "main_menu\r\nepisode_map_00\r\n\r\nsounds/button_click.ogg\r\n",
         {"main_menu", "episode_map_00", "", "sounds/button_click.ogg"}},
        {"last line without crlf", "first\r\nlost", {"first"}},
        {"lf only", "a\nb\nc\n", {}},
        {"empty file", "", {}},
        {"bare cr", "a\rb\r", {"a", "b"}},
        {"nul inside", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
    for (const PrecacheCase& c : cases)
        EXPECT_EQ(ParsePrecacheList(c.bytes.data(), c.bytes.size()), c.lines) << c.label;
}

} // namespace
