// The command line: the input's NUL-separated parts are the arguments
// after the program's name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/command_line.h"
#include "fuzz/support/fuzz_checks.h"

namespace {

constexpr size_t kMaxArguments = 256;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> arguments{"kalverin"};
    std::string part;
    // Each NUL closes an argument, even an empty one: the bytes "a", NUL, NUL, "b", NUL give "a",
    // "" and "b" after the program's name.
    for (size_t i = 0; i < size && arguments.size() < kMaxArguments; ++i) {
        if (data[i] != 0) {
            part += static_cast<char>(data[i]);
            continue;
        }
        arguments.push_back(part);
        part.clear();
    }
    // Bytes after the last NUL still count as an argument. The cap includes the program's name, so
    // the input supplies at most 255.
    if (!part.empty() && arguments.size() < kMaxArguments)
        arguments.push_back(part);
    std::vector<const char*> argv;
    // Pointers are taken only once arguments has stopped growing; a reallocation could leave them
    // dangling.
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    const CommandLineSwitches switches =
        ParseCommandLine(static_cast<int>(arguments.size()), argv.data());
    if (switches.aspectMode)
        FuzzAssert(*switches.aspectMode >= kAspect4x3 && *switches.aspectMode <= kAspect16x10,
                   "a known aspect mode");
    return 0;
}
