#include "tests/engine/audio/support/sound_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

SoundFolder::SoundFolder()
{
    const char* scratch = std::getenv("KALVERIN_TEST_SCRATCH");
    std::string pattern =
        (std::filesystem::path(scratch ? scratch : std::filesystem::temp_directory_path().c_str()) /
         "sounds.XXXXXX")
            .string();
    if (mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "cannot make a temporary folder";
    m_root = pattern;
}

SoundFolder::~SoundFolder()
{
    m_fileSystem.reset();
    std::error_code error;
    std::filesystem::remove_all(m_root, error);
}

void SoundFolder::AddTone(const std::string& path, const ToneSpec& spec)
{
    AddFile(path, EncodeVorbis(MakeTone(spec), spec.channels, spec.rate));
}

void SoundFolder::AddFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const std::filesystem::path file = m_root / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << file;
}

void SoundFolder::Mount()
{
    if (!m_fileSystem)
        m_fileSystem = std::make_unique<FileSystem>();
    m_fileSystem->Mount((m_root / "content").string());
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
