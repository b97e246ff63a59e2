/*
 * Runs the layer checker over small made-up source trees and compares its exit status and output.
 * Check writes kSound, with a test's changes laid over it, into a scratch folder and runs the
 * command in KALVERIN_CHECK_LAYERS on that folder. One test expects the unchanged tree to pass
 * without a word; the other goes through a table of changes and expects each to fail with its own
 * report. Every run starts again from kSound, so no change carries over into the next case.
 */
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

using Files = std::map<std::string, std::string>;

// Two engine layers and the game over them, each naming what it includes.
const Files kSound = {
    {"engine/text/CMakeLists.txt", "kalverin_module(engine_text)\n"},
    {"engine/text/utf.h", "#pragma once\n#include <string>\n"},
    {"engine/platform/CMakeLists.txt",
     "# a comment naming engine_math\nkalverin_module(engine_platform DEPS engine_text\n  "
     "PkgConfig::SDL2)\n"},
    {"engine/platform/window.h", "#pragma once\n#include \"engine/text/utf.h\"\n"},
    {"engine/platform/window.cpp", "#include \"engine/platform/window.h\"\n#include <SDL.h>\n"},
    {"engine/data/CMakeLists.txt", "kalverin_module(engine_data DEPS engine_text)\n"},
    {"engine/data/table.h", "#include \"engine/text/utf.h\"\n"},
    {"engine/audio/CMakeLists.txt", "kalverin_module(engine_audio)\n"},
    {"engine/audio/audio.h", "#pragma once\n"},
    {"game/CMakeLists.txt", "kalverin_module(game DEPS engine_platform engine_data)\n"},
    {"game/win_main.cpp",
     "#include \"engine/platform/window.h\"\n#include \"engine/data/table.h\"\n"},
    {"main.cpp", "#include \"game/win_main.h\"\n"},
};

struct Result
{
    // Stays -1 when there is no exit code to give: the pipe did not open or the command did not
    // exit normally. Exit codes are not negative, so such a run passes neither test.
    int status = -1;
    std::string output;
};

Result Check(const Files& changes)
{
    ScratchFolder root("check-layers");
    Files files = kSound;
    // A path that kSound has gets the new text, another path adds a file: engine/text/utf.h is
    // replaced, engine/loose/thing.h is new. Changes cannot take a file away.
    for (const auto& [path, text] : changes)
        files[path] = text;
    for (const auto& [path, text] : files) {
        const std::filesystem::path file = root.Path() / path;
        // An output stream does not create folders; without this the files below the root would
        // silently not be written.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    Result result;
    // The quotes keep a folder name with spaces in one argument, and 2>&1 brings error output into
    // the same pipe, so the tests see both.
    const std::string command =
        std::string(KALVERIN_CHECK_LAYERS) + " '" + root.Path().string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[512];
    // Reads at most 511 characters at a time; a longer line comes in pieces that the appending
    // joins again.
    while (fgets(buffer, sizeof buffer, pipe))
        result.output += buffer;
    // pclose waits for the command and gives a wait status, not the exit code, so the code has to
    // be taken out of it; a command ended by a signal has none.
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(CheckLayersTest, AcceptsFoldersThatIncludeDownwardAndNameWhatTheyInclude)
{
    // The unchanged tree also holds things that must not be reported: a library named only in a
    // CMake comment, DEPS that run over two lines, and a package target that is no folder of the
    // tree.
    const Result result = Check({});
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "");
}

TEST(CheckLayersTest, ReportsEachKindOfBreach)
{
    struct Case
    {
        const char* what;
        // Laid over kSound for this case alone.
        Files changes;
        // Looked for anywhere in the output, as one change may break several rules: utf.h
        // including window.h goes up a layer and also closes a circle with engine/platform.
        const char* report;
    };
    // Where a case needs it, several files change together so that the rest of the tree stays in
    // order: in the circle between audio and data, both DEPS lists name the other library, which
    // leaves the circle itself as the breach.
    const Case cases[] = {
        {"an include from a higher layer",
         {{"engine/text/utf.h", "#include \"engine/platform/window.h\"\n"}},
         "engine/text/utf.h: includes engine/platform/window.h from a higher layer"},
        {"a library the DEPS leave out",
         {{"engine/platform/CMakeLists.txt", "kalverin_module(engine_platform PkgConfig::SDL2)\n"}},
         "engine/platform: includes from engine/text, which its DEPS do not name"},
        {"a library the DEPS name for nothing",
         {{"engine/data/CMakeLists.txt",
           "kalverin_module(engine_data DEPS engine_text engine_audio)\n"}},
         "engine/data: DEPS name engine/audio, which it does not include from"},
        {"an umbrella target in the DEPS",
         {{"game/CMakeLists.txt",
           "kalverin_module(game DEPS engine engine_platform engine_data)\n"}},
         "game: DEPS name the umbrella target engine"},
        {"a circle inside one layer",
         {{"engine/audio/audio.h", "#include \"engine/data/table.h\"\n"},
          {"engine/audio/CMakeLists.txt", "kalverin_module(engine_audio DEPS engine_data)\n"},
          {"engine/data/table.h",
           "#include \"engine/text/utf.h\"\n#include \"engine/audio/audio.h\"\n"},
          {"engine/data/CMakeLists.txt",
           "kalverin_module(engine_data DEPS engine_text engine_audio)\n"}},
         "circle: engine/audio -> engine/data -> engine/audio"},
        {"main.cpp past the game",
         {{"main.cpp", "#include \"engine/platform/window.h\"\n"}},
         "main.cpp: includes engine/platform/window.h"},
        {"a source file outside every library",
         {{"engine/loose/thing.h", "#pragma once\n"}},
         "engine/loose/thing.h: in no library folder"},
        {"an include of a folder without a library",
         {{"engine/data/table.h",
           "#include \"engine/text/utf.h\"\n#include \"engine/nowhere/x.h\"\n"}},
         "engine/data/table.h: includes engine/nowhere/x.h, which is in no library folder"},
        {"a library folder outside the layer table",
         {{"engine/extra/CMakeLists.txt", "kalverin_module(engine_extra)\n"},
          {"engine/extra/x.h", ""}},
         "engine/extra/x.h: engine/extra is not in the layer table"},
    };
    for (const Case& c : cases) {
        const Result result = Check(c.changes);
        // EXPECT rather than ASSERT, so that a failing case does not hide the ones after it; the
        // case's name goes into the message.
        EXPECT_EQ(result.status, 1) << c.what << "\n" << result.output;
        EXPECT_NE(result.output.find(c.report), std::string::npos) << c.what << "\n"
                                                                   << result.output;
    }
}

} // namespace
