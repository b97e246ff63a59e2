/*
 * Encodes tones, writes them under a content directory in the scratch folder and mounts that
 * directory. Files are added first and mounted afterwards.
 */
#include "tests/engine/audio/support/sound_folder.h"

#include <gtest/gtest.h>

#include <fstream>

void SoundFolder::AddTone(const std::string& path, const ToneSpec& spec)
{
    AddFile(path, EncodeVorbis(MakeTone(spec), spec.channels, spec.rate));
}

void SoundFolder::AddFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const std::filesystem::path file = m_scratch.Path() / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed assertion returns from this function only, so the caller runs on with the test
    // already marked as failed.
    ASSERT_TRUE(out.good()) << file;
}

void SoundFolder::Mount()
{
    // A second call keeps the same file system and mounts the directory on it again.
    if (!m_fileSystem)
        m_fileSystem = std::make_unique<FileSystem>();
    m_fileSystem->Mount((m_scratch.Path() / "content").string());
}

ToneSpec Tone(int rate, double seconds, int channels, double frequency)
{
    ToneSpec spec;
    spec.rate = rate;
    spec.seconds = seconds;
    spec.channels = channels;
    spec.frequency = frequency;
    return spec;
}
