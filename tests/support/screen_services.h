#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/data/string_table.h"
#include "engine/files/file_system.h"
#include "engine/platform/save_folder.h"
#include "tests/engine/audio/support/fake_audio_backend.h"
#include "tests/engine/audio/support/fake_audio_clock.h"
#include "tests/support/scoped_services.h"
#include "tests/support/scratch_folder.h"

// A screen test's content files: name, then text.
using ScreenFiles = std::span<const char* const[2]>;

// What a screen test stands on, each service held by owned: the player's
// data folder with the save folder in the scratch folder, the files written
// to its "content" folder and mounted on a new file system, the string
// table "strings" from there, and a silent audio. Wrap the call in
// ASSERT_NO_FATAL_FAILURE.
inline void StartScreenServices(const ScratchFolder& scratch, ScreenFiles files,
                                ScopedServices& owned)
{
    setenv("XDG_DATA_HOME", (scratch.Path() / "data").c_str(), 1);
    ASSERT_TRUE(SetUpSaveFolder());
    const std::filesystem::path content = scratch.Path() / "content";
    std::filesystem::create_directories(content);
    for (const auto& file : files)
        std::ofstream(content / file[0], std::ios::binary) << file[1];
    CreateFileSystem();
    owned.Hold(g_fileSystem);
    g_fileSystem->Mount(content.string());
    CreateStringTable();
    owned.Hold(g_stringTable);
    ASSERT_TRUE(g_stringTable->Load("strings"));
    new Audio(std::make_unique<FakeAudioBackend>(false), std::make_unique<FakeAudioClock>(),
              nullptr);
    owned.Hold(g_audio);
}
