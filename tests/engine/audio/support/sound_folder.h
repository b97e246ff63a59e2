#pragma once

#include "engine/files/file_system.h"
#include "tests/support/scratch_folder.h"
#include "tools/tone/tone_encoder.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A content folder of generated sounds in a fresh temporary directory, served
// by its own file system (g_fileSystem) once mounted.
class SoundFolder
{
public:
    // Writes `path` (relative, with folders) as an Ogg Vorbis tone.
    void AddTone(const std::string& path, const ToneSpec& spec);
    void AddFile(const std::string& path, const std::vector<uint8_t>& bytes);
    // Registers everything added so far.
    void Mount();

    const std::filesystem::path& Root() const { return m_scratch.Path(); }

private:
    ScratchFolder m_scratch{"sounds"};
    std::unique_ptr<FileSystem> m_fileSystem;
};

// A tone of the given rate, length and channel count.
ToneSpec Tone(int rate, double seconds, int channels = 1, double frequency = 440.0);
