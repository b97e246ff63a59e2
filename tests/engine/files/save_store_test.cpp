/*
 * Exercises the packing of save data into blobs and the reading, writing and removal of save files
 * on a real file system. The blob tests need no disk, while the fixture's tests start from a
 * removed save folder and go through the same name-to-path mapping as the code they call. The
 * program's own fsync notes paths in g_synced while g_recordSyncs is set, which lets a test check
 * what was synced. One test points the data folder at an unusable place and must restore it,
 * because the environment and the message hook are shared by the whole process.
 */
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/files/save_blob.h"
#include "engine/files/save_files.h"
#include "engine/platform/message_box.h"
#include "engine/platform/save_folder.h"

// Every fsync of this program comes here first, so that a test can see
// which files and folders were synced.
namespace {
std::vector<std::string> g_synced;
bool g_recordSyncs = false;
} // namespace

// C linkage gives this the name the C library's function has, so calls linked into the program
// resolve to it.
extern "C" int fsync(int fd)
{
    if (g_recordSyncs) {
        char path[PATH_MAX] = {};
        // The link names the file as it is called at the moment of the sync, so a file synced
        // before its rename is recorded under its temporary name.
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        // readlink writes no terminating zero; the zeroed array and the byte held back supply it.
        if (readlink(link.c_str(), path, sizeof(path) - 1) > 0)
            g_synced.push_back(path);
    }
    // The raw system call does the real sync, since calling fsync here would recurse without end.
    return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace {

class SaveStoreTest : public testing::Test
{
protected:
    void SetUp() override { std::filesystem::remove_all(GetSaveFolder()); }
};

// The i / 251 term keeps the bytes from repeating every 256: byte 0 is 0, while byte 256 is (1792
// + 1) & 0xFF = 1.
std::vector<uint8_t> Pattern(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

TEST(SaveBlobTest, RoundTripsAndEndsWithTheCount)
{
    // The sizes cover empty input, a single byte and a count that needs three bytes: 102400 is
    // 0x19000, so its trailer is 00 90 01 00.
    for (size_t size : {0u, 1u, 16u, 100u * 1024u}) {
        const std::vector<uint8_t> bytes = Pattern(size);
        const auto packed = PackBlob(bytes);
        ASSERT_TRUE(packed) << size;
        // Four bytes of count plus the two header bytes of a zlib stream are the least a blob can
        // hold, even for empty input.
        ASSERT_GE(packed->size(), 4u + 2u);
        EXPECT_EQ((*packed)[0], 0x78) << "a zlib stream";
        const std::vector<uint8_t> trailer(packed->end() - 4, packed->end());
        const std::vector<uint8_t> expected = {static_cast<uint8_t>(size),
                                               static_cast<uint8_t>(size >> 8),
                                               static_cast<uint8_t>(size >> 16), 0};
        EXPECT_EQ(trailer, expected) << size;
        const auto unpacked = UnpackBlob(*packed, kMaxSaveSize);
        ASSERT_TRUE(unpacked) << size;
        EXPECT_EQ(*unpacked, bytes) << size;
    }
}

TEST(SaveBlobTest, DamagedBlobsUnpackToNothing)
{
    const std::vector<uint8_t> bytes = Pattern(64);
    const std::vector<uint8_t> packed = *PackBlob(bytes);
    // Replaces the little-endian count in the last four bytes and leaves the compressed stream as
    // it was, so a failure can come from the count alone.
    auto withCount = [&packed](uint32_t count) {
        std::vector<uint8_t> copy = packed;
        for (int i = 0; i < 4; ++i)
            copy[copy.size() - 4 + i] = static_cast<uint8_t>(count >> (8 * i));
        return copy;
    };
    std::vector<uint8_t> flipped = packed;
    flipped[packed.size() / 2] ^= 0x55;
    // Six bytes take away the whole count and the last two bytes of the stream, so stream bytes
    // now stand where the count is read.
    const std::vector<uint8_t> truncated(packed.begin(), packed.end() - 6);

    EXPECT_FALSE(UnpackBlob(withCount(63), kMaxSaveSize)) << "count below the real size";
    EXPECT_FALSE(UnpackBlob(withCount(0xFFFFFFFF), kMaxSaveSize)) << "absurd declared size";
    // The count is true here; the limit of 63 is one byte too small for the 64 bytes.
    EXPECT_FALSE(UnpackBlob(withCount(64), 63)) << "above the caller's maximum";
    EXPECT_FALSE(UnpackBlob(flipped, kMaxSaveSize));
    EXPECT_FALSE(UnpackBlob(truncated, kMaxSaveSize));
    // Four bytes are just enough for a count and leave nothing for a stream.
    EXPECT_FALSE(UnpackBlob(std::vector<uint8_t>{0x78, 0x9C, 0, 0}, kMaxSaveSize));

    // The count is an upper bound: with 1000 declared, the result still shrinks to the 64 bytes
    // the stream holds.
    const auto larger = UnpackBlob(withCount(1000), kMaxSaveSize);
    ASSERT_TRUE(larger) << "count above the real size gives the real bytes";
    EXPECT_EQ(*larger, bytes);
}

TEST_F(SaveStoreTest, SaveNamesMapIntoTheSaveFolder)
{
    EXPECT_EQ(GetSavePath("Settings"), (GetSaveFolder() / "Settings.sav").string());
    EXPECT_EQ(GetSavePath("1\\Progress"), (GetSaveFolder() / "1" / "Progress.sav").string());
    // Nothing has been written yet, so asking for the path is what made the slot's folder.
    EXPECT_TRUE(std::filesystem::is_directory(GetSaveFolder() / "1"));
}

TEST_F(SaveStoreTest, FilesRoundTripAndRemove)
{
    const std::vector<uint8_t> bytes = Pattern(300);
    EXPECT_FALSE(SaveFileExists("2\\Game"));
    EXPECT_FALSE(ReadSaveFile("2\\Game", 1000));
    ASSERT_TRUE(WriteSaveFile("2\\Game", bytes));
    EXPECT_TRUE(SaveFileExists("2\\Game"));
    // The maximum is inclusive: 300 bytes pass a limit of 300 and fail one of 299.
    EXPECT_EQ(ReadSaveFile("2\\Game", 300), bytes);
    EXPECT_FALSE(ReadSaveFile("2\\Game", 299)) << "larger than the caller's maximum";
    EXPECT_FALSE(std::filesystem::exists(GetSavePath("2\\Game") + ".tmp"));

    RemoveSaveFile("2\\Game");
    EXPECT_FALSE(SaveFileExists("2\\Game"));
    // Removing a file that is already gone must simply return.
    RemoveSaveFile("2\\Game");
}

TEST_F(SaveStoreTest, AFailedWriteKeepsThePreviousFile)
{
    const std::vector<uint8_t> previous = Pattern(40);
    ASSERT_TRUE(WriteSaveFile("Profiles", previous));
    // The temporary file cannot be made where a folder of that name stands.
    std::filesystem::create_directory(GetSavePath("Profiles") + ".tmp");

    // The new bytes go to the temporary name first, so failing there leaves the file under the
    // real name untouched.
    EXPECT_FALSE(WriteSaveFile("Profiles", Pattern(80)));
    EXPECT_EQ(ReadSaveFile("Profiles", 1000), previous);
}

TEST_F(SaveStoreTest, NewFoldersAndRenamedFilesAreSyncedInTheirFolders)
{
    // With the save folder already present, the slot's folder "3" is the new one whose entry has
    // to be synced.
    std::filesystem::create_directories(GetSaveFolder());
    g_recordSyncs = true;
    const bool written = WriteSaveFile("3\\Progress", Pattern(10));
    g_recordSyncs = false;
    ASSERT_TRUE(written);
    const std::string folder = GetSaveFolder().string();
    EXPECT_THAT(g_synced, testing::Contains(GetSavePath("3\\Progress") + ".tmp"));
    EXPECT_THAT(g_synced, testing::Contains(folder + "/3")) << "the rename, in the slot's folder";
    EXPECT_THAT(g_synced, testing::Contains(folder)) << "the new slot folder, in the save folder";
}

int g_messages = 0;

bool CountMessage(std::u16string_view, MessageBoxKind)
{
    ++g_messages;
    return false;
}

// The hook is installed after the failed set-up, so the count covers just the later calls, which
// must fail silently.
TEST_F(SaveStoreTest, WithoutASaveFolderNothingIsReadOrWritten)
{
    const std::string dataHome = std::getenv("XDG_DATA_HOME");
    ASSERT_TRUE(WriteSaveFile("Settings", Pattern(8)));
    setenv("XDG_DATA_HOME", (dataHome + "/file/below").c_str(), 1);
    // A regular file in the middle of the path keeps any folder from being created below it.
    std::ofstream(dataHome + "/file") << "in the way";
    ASSERT_FALSE(SetUpSaveFolder());
    const MessageBoxHook hook = SetMessageBoxHook(CountMessage);

    // An empty save path with an extension added would be relative and land in the working folder,
    // so its entries are counted before and after.
    const auto before = std::distance(std::filesystem::directory_iterator("."), {});
    EXPECT_EQ(GetSavePath("Settings"), "");
    EXPECT_FALSE(WriteSaveFile("Settings", Pattern(8)));
    EXPECT_FALSE(SaveFileExists("Settings"));
    EXPECT_FALSE(ReadSaveFile("Settings", 100));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), before)
        << "nothing in the working folder";
    EXPECT_EQ(g_messages, 0) << "the player was told at start-up";
    SetMessageBoxHook(hook);
    // Later tests in this process need a working save folder, so the old value is restored and the
    // set-up is run again.
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    EXPECT_TRUE(SetUpSaveFolder());
}

TEST_F(SaveStoreTest, AWriteIntoAnUnusableFolderFails)
{
    // A file where the slot's folder should be.
    std::filesystem::create_directories(GetSaveFolder());
    ASSERT_TRUE(WriteSaveFile("3", Pattern(4)));
    // Renaming "3.sav" to "3" puts a regular file under the very name the slot's folder needs.
    std::filesystem::rename(GetSavePath("3"), GetSaveFolder() / "3");
    EXPECT_FALSE(WriteSaveFile("3\\Progress", Pattern(4)));
    EXPECT_FALSE(ReadSaveFile("3\\Progress", 100));
}

} // namespace
