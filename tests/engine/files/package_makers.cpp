/*
 * Packs a folder into an encrypted package beside it, through the pack tool's writer or by running
 * zip in a shell.
 */
#include "tests/engine/files/package_makers.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tools/pack/pack_writer.h"

void MakePackage(const std::string& folder, const std::string& password, PackMaker maker,
                 PackMethod method)
{
    const bool store = method == PackMethod::kStore;
    if (maker == PackMaker::kPackWriter) {
        std::string error;
        ASSERT_TRUE(WritePackage(folder, folder + ".pak", password, {store}, &error)) << error;
        return;
    }
    // zip runs inside the folder so that entry names are relative to it, and -D leaves out entries
    // for folders.
    const std::string command = "cd '" + folder + "' && zip -q -r -D " + (store ? "-0 " : "") +
                                "-P '" + password + "' '../" + folder + ".pak' .";
    ASSERT_EQ(std::system(command.c_str()), 0)
        << "zip of " << folder; // the command holds the password
}
