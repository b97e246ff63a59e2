#include "engine/audio/vorbis_stream.h"
#include "tests/engine/audio/support/sound_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

struct OggPage
{
    size_t offset;
    size_t size;
    int64_t granule; // sample frames decoded by the end of the page
};

std::vector<OggPage> PagesOf(const std::vector<uint8_t>& file)
{
    std::vector<OggPage> pages;
    size_t at = 0;
    while (at + 27 <= file.size() && std::memcmp(file.data() + at, "OggS", 4) == 0) {
        const size_t segments = file[at + 26];
        size_t size = 27 + segments;
        for (size_t i = 0; i < segments && at + 27 + i < file.size(); ++i)
            size += file[at + 27 + i];
        int64_t granule = 0;
        std::memcpy(&granule, file.data() + at + 6, sizeof granule);
        pages.push_back({at, size, granule});
        at += size;
    }
    return pages;
}

// A mono 22050 Hz tone of eight seconds with one page of audio taken out of
// its middle: libvorbisfile reports the gap once and goes on after it.
class VorbisGapTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<uint8_t> file = EncodeVorbis(MakeTone(Tone(22050, 8.0)), 1, 22050);
        const std::vector<OggPage> pages = PagesOf(file);
        // Two pages of headers, then at least three of audio.
        ASSERT_GE(pages.size(), 5u);
        const size_t index = 2 + (pages.size() - 2) / 2;
        const int64_t gap = pages[index].granule - pages[index - 1].granule;
        const OggPage& dropped = pages[index];
        // Less a block of 2048 frames, which decodes around the gap or not.
        expectedBytes = static_cast<size_t>(pages.back().granule - gap - 2048) * 2;
        file.erase(file.begin() + static_cast<ptrdiff_t>(dropped.offset),
                   file.begin() + static_cast<ptrdiff_t>(dropped.offset + dropped.size));
        folder.AddFile("music/gap.ogg", file);
        folder.Mount();
    }

    std::vector<char> ReadAll(bool looping, size_t capacity)
    {
        VorbisStream stream;
        EXPECT_TRUE(stream.Open("music/gap.ogg"));
        std::vector<char> out(capacity);
        out.resize(looping ? stream.ReadLooping(out.data(), out.size())
                           : stream.Read(out.data(), out.size()));
        return out;
    }

    SoundFolder folder;
    // Bytes of PCM the file holds without the missing page, at least.
    size_t expectedBytes = 0;
};

TEST_F(VorbisGapTest, GapIsSkippedAndLoopingRewindsOnlyAtTheRealEnd)
{
    const std::vector<char> all = ReadAll(false, 22050 * 2 * 9);
    EXPECT_GE(all.size(), expectedBytes) << "the read ends at the gap";

    const size_t again = 4000;
    ASSERT_GT(all.size(), again);
    const std::vector<char> looped = ReadAll(true, all.size() + again);
    ASSERT_EQ(looped.size(), all.size() + again);
    EXPECT_TRUE(std::equal(all.begin(), all.end(), looped.begin())) << "the pass before the rewind";
    EXPECT_TRUE(std::equal(all.begin(), all.begin() + static_cast<ptrdiff_t>(again),
                           looped.begin() + static_cast<ptrdiff_t>(all.size())))
        << "the start again after it";
}

} // namespace
