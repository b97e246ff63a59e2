/*
 * Checks how a player's progress record and saved level travel between memory and the save folder.
 * The fixture builds one record twice, as fields and as bytes at fixed offsets, so saving and
 * loading are compared with bytes the record's own code did not produce. Later tests feed in
 * damaged or out-of-range files, then run PlayerProfiles over the same files to see that switching
 * players saves the one being left. Slots count from 0 in calls but from 1 in save names, so slot
 * 2 is folder 3.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/player_profiles.h"
#include "engine/files/save_blob.h"
#include "engine/files/save_files.h"
#include "engine/platform/save_folder.h"
#include "tests/support/save_bytes.h"
#include "tests/support/save_faults.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The unpacked content of a save file, read past the record's own code.
std::optional<Bytes> Unpacked(const std::string& name)
{
    const auto packed = ReadSaveFile(name, kMaxSaveSize);
    return packed ? UnpackBlob(*packed, kMaxSaveSize) : std::nullopt;
}

// A record with every named field distinct, and its bytes built from the
// documented offsets.
struct Fixture
{
    ProfileProgress progress;
    Bytes bytes;

    Fixture()
    {
        SaveBytes record(2208);
        progress.lastEpisode = 3;
        progress.lastLevel = 9;
        progress.crystals = 1234;
        progress.totalScore = -5;
        progress.flags = kProgressStarted | kProgressNewGame | kProgressTipsOff | kProgressRelaxed;
        progress.achievements = 0x003FFFFF;
        progress.queueRestoreCount = 2;
        progress.resourceBonus[0] = 1;
        progress.resourceBonus[1] = 2;
        progress.resourceBonus[2] = 3;
        // 0xFFFFFFFB is -5 as a 32-bit two's complement number, so a negative score is covered as
        // well.
        record.Le32At(4, 3).Le32At(8, 9).Le32At(12, 1234).Le32At(16, 0xFFFFFFFB);
        record.Le32At(20, 0x60000101).Le32At(24, 0x003FFFFF).Le32At(2080, 2);
        record.Le32At(2112, 1).Le32At(2116, 2).Le32At(2120, 3);
        for (int e = 0; e < 4; ++e) {
            for (int l = 0; l < 16; ++l) {
                // Levels lie episode by episode, 16 bytes apiece from offset 32. Episode index 3,
                // level index 9 gives n = 57 and offset 32 + 57 * 16 = 944; the 64 records end at
                // 1056.
                const int n = e * 16 + l;
                LevelRecord& level = progress.levels[e][l];
                // The remainder keeps medals within 0 to 3, the range that Load clamps to, so a
                // round trip changes nothing.
                level = {n % 4, 1000 + n, 60 + n, n % 2};
                const size_t at = 32 + static_cast<size_t>(n) * 16;
                record.Le32At(at, n % 4).Le32At(at + 4, 1000 + n).Le32At(at + 8, 60 + n);
                record.Le32At(at + 12, n % 2);
            }
        }
        bytes = record.Bytes();
    }
};

class ProfileProgressTest : public testing::Test
{
protected:
    void SetUp() override { std::filesystem::remove_all(GetSaveFolder()); }
};

TEST_F(ProfileProgressTest, RecordLayout)
{
    Fixture fixture;
    const auto bytes = fixture.progress.ToBytes();
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), fixture.bytes);
    // Spot checks: episode 4 level 10, episode 2 level 1.
    EXPECT_EQ(bytes[944 + 4] | (bytes[944 + 5] << 8), 1000 + 57);
    EXPECT_EQ(bytes[288 + 4] | (bytes[288 + 5] << 8), 1000 + 16);

    ASSERT_TRUE(fixture.progress.Save(2));
    EXPECT_EQ(Unpacked("3\\Progress"), fixture.bytes) << "the file is the record byte for byte";
    EXPECT_TRUE(std::filesystem::exists(GetSaveFolder() / "3" / "Progress.sav"));

    ProfileProgress loaded;
    loaded.Load(2);
    const auto again = loaded.ToBytes();
    EXPECT_EQ(Bytes(again.begin(), again.end()), fixture.bytes);
    EXPECT_EQ(loaded.levels[3][9].bestScore, 1057);
    EXPECT_EQ(loaded.flags, fixture.progress.flags);
}

TEST_F(ProfileProgressTest, ReservedBytesAreCarriedThrough)
{
    Bytes file = Fixture().bytes;
    // These offsets lie in the gaps between named fields, such as 1056 to 2079 between the levels
    // and the queue count. Cut to eight bits, each offset is still non-zero (1056 gives 32), so a
    // dropped byte shows.
    for (size_t at : {28u, 1056u, 2079u, 2084u, 2111u, 2124u, 2207u})
        file[at] = static_cast<uint8_t>(at);
    PlayerProfiles::WriteBlob("1\\Progress", file);

    ProfileProgress progress;
    progress.Load(0);
    progress.crystals = 77;
    ASSERT_TRUE(progress.Save(0));
    file = SaveBytes(file).Le32At(12, 77).Bytes();
    EXPECT_EQ(Unpacked("1\\Progress"), file);

    // Clear wipes the carried bytes too; otherwise those of one record would end up in the next.
    progress.Clear();
    const auto cleared = progress.ToBytes();
    EXPECT_EQ(Bytes(cleared.begin(), cleared.end()), Bytes(2208, 0));
}

TEST_F(ProfileProgressTest, MalformedFilesLoadAsAnEmptyRecord)
{
    const Bytes good = Fixture().bytes;
    Bytes header = good;
    // A good record begins with four zero bytes, so a 1 there must be refused.
    header[0] = 1;
    const Bytes shorter(good.begin(), good.end() - 1);
    Bytes longer = good;
    longer.push_back(0);
    Bytes packed = *PackBlob(good);
    packed.resize(packed.size() - 9);
    // These three unpack without trouble but are not valid records: a wrong first byte, 2207 bytes
    // and 2209 bytes.
    for (const Bytes* content : std::vector<const Bytes*>{&header, &shorter, &longer}) {
        PlayerProfiles::WriteBlob("1\\Progress", *content);
        // Starting from a filled record proves that a failed Load empties it rather than leaving
        // the old values.
        ProfileProgress progress = Fixture().progress;
        progress.Load(0);
        const auto bytes = progress.ToBytes();
        EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), Bytes(2208, 0)) << content->size();
    }
    // These two are written raw, so they fail earlier, while being unpacked: a blob cut short by 9
    // bytes and three bytes that are no blob at all.
    for (const Bytes& file : {packed, Bytes(3, 0x78)}) {
        WriteSaveFile("1\\Progress", file);
        ProfileProgress progress = Fixture().progress;
        progress.Load(0);
        EXPECT_EQ(progress.crystals, 0);
    }
    const std::string path = GetSavePath("1\\Progress");
    // Each of the five loads moved its file away under the next free suffix, so none overwrote
    // another and the plain path is gone.
    for (const char* aside : {".bad", ".bad2", ".bad3", ".bad4", ".bad5"})
        EXPECT_TRUE(std::filesystem::exists(path + aside))
            << "each damaged file is kept as " << aside;
    EXPECT_FALSE(std::filesystem::exists(path));

    std::filesystem::remove_all(GetSaveFolder());
    ProfileProgress progress = Fixture().progress;
    progress.Load(0);
    EXPECT_EQ(progress.levels[1][2].bestScore, 0) << "no file";
    EXPECT_FALSE(std::filesystem::exists(path + ".bad")) << "a missing file is not damaged";
}

TEST_F(ProfileProgressTest, IndexValuesAreClampedOnLoad)
{
    // Offset 4 holds 9 and becomes 3, the last episode index. Offset 8 holds -1 and becomes 0. The
    // medals at 32 and 48 hold 7 and the lowest 32-bit integer, and become 3 and 0.
    const Bytes file = SaveBytes(2208)
                           .Le32At(4, 9)
                           .Le32At(8, 0xFFFFFFFF)
                           .Le32At(32, 7)
                           .Le32At(48, 0x80000000)
                           .Bytes();
    PlayerProfiles::WriteBlob("1\\Progress", file);
    ProfileProgress progress;
    progress.Load(0);
    EXPECT_EQ(progress.lastEpisode, 3);
    EXPECT_EQ(progress.lastLevel, 0);
    EXPECT_EQ(progress.levels[0][0].medal, 3);
    EXPECT_EQ(progress.levels[0][1].medal, 0);
}

TEST_F(ProfileProgressTest, GameFilesAndSaveNames)
{
    EXPECT_EQ(ProfileSaveName(0, "Progress"), "1\\Progress");
    EXPECT_EQ(ProfileSaveName(3, "Game"), "4\\Game");

    EXPECT_FALSE(HasGameFile(3));
    EXPECT_FALSE(ReadGameFile(3));
    // The length is given because the text holds a zero byte; without it the string would stop
    // after 14 characters instead of 19.
    const std::string level = std::string("<Level a='1'/>\0tail", 19);
    ASSERT_TRUE(WriteGameFile(level, 3));
    EXPECT_TRUE(std::filesystem::exists(GetSaveFolder() / "4" / "Game.sav"));
    EXPECT_TRUE(HasGameFile(3));
    EXPECT_FALSE(HasGameFile(0));
    const auto text = ReadGameFile(3);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, level);
    EXPECT_EQ(text->c_str()[text->size()], '\0');
    DeleteGameFile(3);
    EXPECT_FALSE(HasGameFile(3));

    ASSERT_TRUE(WriteSaveFile("4\\Game", Bytes(30, 0x5A)));
    // This read moves the damaged file aside, so HasGameFile is asked after it.
    EXPECT_FALSE(ReadGameFile(3));
    EXPECT_FALSE(HasGameFile(3)) << "a damaged saved level is set aside";
    EXPECT_EQ(DiskContent(GetSavePath("4\\Game") + ".bad"), std::string(30, 0x5A));
}

TEST_F(ProfileProgressTest, ResetActsOnItsSlotOnly)
{
    Fixture fixture;
    fixture.progress.Save(0);
    fixture.progress.Save(1);
    WriteGameFile("<a/>", 0);
    WriteGameFile("<b/>", 1);

    ProfileProgress progress = fixture.progress;
    // The object starts out filled; Reset empties it, writes the empty record to slot 1 and
    // deletes that slot's level.
    progress.Reset(1);
    EXPECT_EQ(progress.crystals, 0);
    EXPECT_EQ(Unpacked("2\\Progress"), Bytes(2208, 0));
    EXPECT_FALSE(HasGameFile(1));
    EXPECT_EQ(Unpacked("1\\Progress"), fixture.bytes);
    EXPECT_TRUE(HasGameFile(0));
}

class ProfilesWithProgressTest : public ProfileProgressTest
{
protected:
    std::unique_ptr<PlayerProfiles> Make()
    {
        return std::make_unique<PlayerProfiles>(std::make_unique<ProfileProgress>());
    }
};

TEST_F(ProfilesWithProgressTest, FirstStartWritesAnEmptyRecord)
{
    auto profiles = Make();
    ASSERT_NE(CurrentProgress(), nullptr);
    EXPECT_EQ(CurrentProfileSlot(), 0);
    EXPECT_EQ(Unpacked("1\\Progress"), Bytes(2208, 0));
    // Destroying the profiles takes the record with it, so CurrentProgress must turn null rather
    // than dangle.
    profiles.reset();
    EXPECT_EQ(CurrentProgress(), nullptr);
    EXPECT_EQ(CurrentProfileSlot(), 0);
}

TEST_F(ProfilesWithProgressTest, AddingAProfileLeavesOtherPlayersAlone)
{
    // Ann in slot 0 and Bob, current, in slot 2, each with a record and a saved level.
    const Bytes profilesFile = {2, 0, 3, 0,   'A', 0,   'n', 0,   'n', 0, 0,
                                0, 3, 0, 'B', 0,   'o', 0,   'b', 0,   0, 0};
    PlayerProfiles::WriteBlob("Profiles", profilesFile);
    Fixture ann;
    ann.progress.crystals = 5;
    ann.bytes = SaveBytes(ann.bytes).Le32At(12, 5).Bytes();
    ann.progress.Save(0);
    Fixture bob;
    bob.progress.Save(2);
    WriteGameFile("<ann/>", 0);
    WriteGameFile("<bob/>", 2);
    // Leftovers of a profile once deleted from slot 1.
    ann.progress.Save(1);
    WriteGameFile("<old/>", 1);
    const std::string oldRecord = DiskContent(GetSavePath("2\\Progress"));
    const std::string oldLevel = DiskContent(GetSavePath("2\\Game"));

    auto profiles = Make();
    ASSERT_EQ(CurrentProfileSlot(), 2);
    EXPECT_EQ(CurrentProgress()->crystals, bob.progress.crystals);
    // Changed in memory alone: the new value reaches the disk only if AddProfile saves Bob's
    // record before it moves on.
    CurrentProgress()->crystals = 99;
    bob.bytes = SaveBytes(bob.bytes).Le32At(12, 99).Bytes();

    // Slot 1 is the first one free, and its leftovers must not become Cy's progress.
    profiles->AddProfile(u"Cy");
    EXPECT_EQ(CurrentProfileSlot(), 1);
    EXPECT_EQ(CurrentProgress()->crystals, 0);
    EXPECT_EQ(Unpacked("2\\Progress"), Bytes(2208, 0));
    EXPECT_FALSE(HasGameFile(1));
    EXPECT_EQ(DiskContent(GetSavePath("2\\Progress") + ".old"), oldRecord)
        << "the leftovers are set aside";
    EXPECT_EQ(DiskContent(GetSavePath("2\\Game") + ".old"), oldLevel);
    EXPECT_EQ(Unpacked("1\\Progress"), ann.bytes);
    EXPECT_EQ(Unpacked("3\\Progress"), bob.bytes) << "Bob's record was saved before leaving";
    EXPECT_EQ(ReadGameFile(0), "<ann/>");
    EXPECT_EQ(ReadGameFile(2), "<bob/>");

    // Going back loads slot 0's record from disk, so Ann's 5 crystals return instead of Cy's 0.
    profiles->SelectProfile(0);
    EXPECT_EQ(CurrentProgress()->crystals, 5);
}

} // namespace
