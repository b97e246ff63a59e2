// The splash screen's preload list ("precache.txt").
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/files/file_system.h"
#include "fuzz/support/fuzz_checks.h"
#include "fuzz/support/scratch_folder.h"
#include "screens/splash/mode_splash_content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FileSystem* files = CreateFileSystem();
    (void)files;
    const char* text = reinterpret_cast<const char*>(data);
    const std::vector<std::string> lines = ParsePrecacheList(text, size);
    // The number of lines follows from the CRs alone, so text after the last CR adds none: "a",
    // CR, LF, "b" counts as one line.
    FuzzAssert(lines.size() == static_cast<size_t>(std::count(text, text + size, '\r')),
               "a line per CR");
    for (const std::string& line : lines)
        FuzzAssert(line.find_first_of("\r\n") == std::string::npos, "no line ends in a line");

    // The same bytes now take the way through a file, and ReadPrecacheList has to arrive at the
    // list that parsing them in memory gave.
    WriteScratchFile("precache.txt", data, size);
    std::vector<std::string> read;
    ReadPrecacheList(read);
    FuzzAssert(read == lines, "the file reads as its text parses");
    return 0;
}
