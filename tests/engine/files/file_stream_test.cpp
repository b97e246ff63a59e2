/*
 * Checks FileStream as a sequential reader over files found by a mounted file system. Reads
 * advance a position and come up short at the end, seeks are clamped to the file, and closing
 * gives back a single hold. Each test writes its file and mounts the folder before it opens a
 * stream by bare name.
 */
#include <gtest/gtest.h>

#include "engine/files/file_stream.h"
#include "tests/engine/files/content_folder_fixture.h"

namespace {

using FileStreamTest = ContentFolderTest;

TEST_F(FileStreamTest, ReadsSequentiallyAndStopsAtTheEnd)
{
    WriteFile("content/s.bin", "0123456789");
    m_files->Mount("content");
    FileStream stream("s.bin");
    ASSERT_TRUE(stream.IsOpen());
    char buffer[8] = {};
    EXPECT_EQ(stream.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    // Four bytes are already consumed, so asking for 8 yields the 6 left, and 4 + 6 = 10 is the
    // position checked below.
    EXPECT_EQ(stream.Read(buffer, 8), 6u);
    EXPECT_EQ(std::string(buffer, 6), "456789");
    EXPECT_EQ(stream.Read(buffer, 8), 0u);
    EXPECT_EQ(stream.Tell(), 10);
}

TEST_F(FileStreamTest, SeekKeepsThePositionInRange)
{
    WriteFile("content/s.bin", "0123456789");
    m_files->Mount("content");
    FileStream stream("s.bin");
    const struct
    {
        int64_t offset;
        int origin;
        int result;
        int64_t position;
    } steps[] = {
        {0, 2, 0, 10},                        // the end
        {-3, 2, 0, 7},                        // counted back from the end, as fseek
        {-2, 1, 0, 5},                        // from the current position
        {-9, 1, 0, 0},                        // before the start
        {4, 0, 0, 4},         {99, 0, 0, 10}, // past the end
        {INT64_MIN, 1, 0, 0}, {INT64_MAX, 1, 0, 10},
        {3, 7, -1, 10}, // a bad origin leaves the position
    };
    // The steps share one stream, so a relative step starts where the one before it ended: 7 - 2 =
    // 5, then 5 - 9 is clamped to 0. Reordering the rows would change the expected positions.
    for (const auto& s : steps) {
        EXPECT_EQ(stream.Seek(s.offset, s.origin), s.result) << s.offset << "/" << s.origin;
        EXPECT_EQ(stream.Tell(), s.position) << s.offset << "/" << s.origin;
    }
    char byte = 0;
    stream.Seek(-1, 2);
    EXPECT_EQ(stream.Read(&byte, 1), 1u);
    EXPECT_EQ(byte, '9');
}

TEST_F(FileStreamTest, CloseReleasesAndMissingFilesReadNothing)
{
    WriteFile("content/s.bin", "abc");
    m_files->Mount("content");
    // A second hold on the same bytes, which must outlive the stream's.
    const uint8_t* outside = m_files->GetData("s.bin");
    {
        FileStream stream("s.bin");
        EXPECT_EQ(stream.Size(), 3u);
        stream.Close();
        EXPECT_TRUE(stream.Name().empty());
        EXPECT_FALSE(stream.IsOpen());
        char byte = 0;
        EXPECT_EQ(stream.Read(&byte, 1), 0u);
    }
    EXPECT_EQ(AsText(outside, 3), "abc"); // the stream gave back only its own hold
    m_files->ReleaseData(outside);

    FileStream missing("missing.bin");
    char byte = 0;
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.Read(&byte, 1), 0u);
    // A seek without a file still reports success, but the position stays 0.
    EXPECT_EQ(missing.Seek(5, 0), 0);
    EXPECT_EQ(missing.Tell(), 0);
}

} // namespace
