/*
 * Checks the player list and the settings against exact bytes in real save files, and the progress
 * record through the calls it receives. RecordingProgress notes loads, saves, resets and
 * set-asides in a ProgressLog that belongs to the fixture, so the calls can still be read after
 * the profiles are destroyed. A typical test writes a list, builds PlayerProfiles over it, acts,
 * then compares the calls, the current slot and the unpacked file. Two numberings must be kept
 * apart: slots 0 to 3 include unused ones, while profile numbers count used slots only.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/player_profiles.h"
#include "engine/files/save_blob.h"
#include "engine/files/save_files.h"
#include "engine/platform/save_folder.h"
#include "engine/platform/user_name.h"
#include "tests/support/save_bytes.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Calls = std::vector<std::pair<std::string, int>>;

// The list as it should be on disk: the current slot in 16 bits, then the names in slot order,
// where an empty name marks an unused slot. Nothing is padded, so a test can also make a list
// shorter than four names.
Bytes ProfilesBytes(unsigned current, const std::vector<std::u16string>& names)
{
    SaveBytes bytes;
    bytes.Le16(static_cast<uint16_t>(current));
    for (const auto& name : names)
        bytes.Name(name);
    return bytes.Bytes();
}

// Takes any number of fields, so that tests can also make files of the wrong size.
Bytes SettingsBytes(std::vector<int32_t> fields)
{
    SaveBytes bytes;
    for (int32_t field : fields)
        bytes.Le32(static_cast<uint32_t>(field));
    return bytes.Bytes();
}

// The file's content unpacked, read without going through PlayerProfiles.
Bytes Unpacked(const char* name)
{
    // A missing file and one that does not unpack both give empty bytes, which cannot equal a real
    // list or settings file.
    const auto packed = ReadSaveFile(name, kMaxSaveSize);
    if (!packed)
        return {};
    return UnpackBlob(*packed, kMaxSaveSize).value_or(Bytes());
}

// The progress operations asked for, with their slots, and what the record
// finds on disk.
struct ProgressLog
{
    Calls calls;
    std::set<int> withFiles; // slots that hold a record or a saved level
    bool movable = true;     // whether SetAside can move them
    Bytes profilesAtReset;   // the "Profiles" file at the last Reset
};

// Keeps only a reference to the log, because PlayerProfiles owns this object and destroys it.
// Through that reference even the const Save can add a call.
class RecordingProgress : public ProfileRecord
{
public:
    explicit RecordingProgress(ProgressLog& log) : m_log(log) {}
    void Load(int slot) override { m_log.calls.emplace_back("load", slot); }
    bool Save(int slot) const override
    {
        m_log.calls.emplace_back("save", slot);
        return true;
    }
    void Reset(int slot) override
    {
        m_log.calls.emplace_back("reset", slot);
        // A reset leaves a fresh record behind, so from here on Exists is true for the slot.
        m_log.withFiles.insert(slot);
        // Looks at the disk in the middle of the caller's work, which shows whether the list was
        // written before or after the reset.
        m_log.profilesAtReset = Unpacked("Profiles");
    }
    bool Exists(int slot) const override { return m_log.withFiles.count(slot) > 0; }
    bool SetAside(int slot) override
    {
        m_log.calls.emplace_back("aside", slot);
        // Files that cannot be moved stay, so Exists goes on being true for the slot.
        if (m_log.movable)
            m_log.withFiles.erase(slot);
        return m_log.movable;
    }

private:
    ProgressLog& m_log;
};

std::u16string ExpectedDefaultName()
{
    // The name differs between machines, so it is asked for at run time. The zeroed buffer makes a
    // lookup that writes nothing count as an empty name, which becomes "Player".
    char16_t name[kUserNameBufferSize] = {};
    GetWindowsUserName(name);
    return name[0] ? name : u"Player";
}

class PlayerProfilesTest : public testing::Test
{
protected:
    // Files left by an earlier test would keep the next one from being a first start.
    void SetUp() override { std::filesystem::remove_all(GetSaveFolder()); }

    std::unique_ptr<PlayerProfiles> Make()
    {
        return std::make_unique<PlayerProfiles>(std::make_unique<RecordingProgress>(m_log));
    }

    // Profiles with these names, current slot given, and the calls forgotten.
    std::unique_ptr<PlayerProfiles> MakeWith(unsigned current,
                                             const std::vector<std::u16string>& names)
    {
        // The list has to be on disk before Make, since the profiles read it while they are
        // constructed.
        PlayerProfiles::WriteBlob("Profiles", ProfilesBytes(current, names));
        auto profiles = Make();
        m_calls.clear();
        return profiles;
    }

    ProgressLog m_log;
    // Refers into m_log, which must therefore be declared first.
    Calls& m_calls = m_log.calls;
};

TEST_F(PlayerProfilesTest, FirstStartMakesTheUserProfile)
{
    auto profiles = Make();
    EXPECT_EQ(g_playerProfiles, profiles.get());
    EXPECT_EQ(profiles->CountProfiles(), 1);
    EXPECT_EQ(profiles->GetCurrentSlot(), 0);
    EXPECT_EQ(profiles->GetCurrentName(), ExpectedDefaultName());
    EXPECT_EQ(Unpacked("Profiles"), ProfilesBytes(0, {ExpectedDefaultName(), u"", u"", u""}));
    EXPECT_EQ(m_calls, (Calls{{"reset", 0}, {"load", 0}}));

    const Settings& settings = profiles->GetSettings();
    EXPECT_EQ(SettingsBytes({settings.reserved, settings.musicVolume, settings.effectsVolume,
                             settings.flags}),
              SettingsBytes({1, 70, 100, 3}));
    // The defaults exist only in memory so far. They reach the disk when the profiles are
    // destroyed below.
    EXPECT_FALSE(SaveFileExists("Settings"));

    profiles.reset();
    EXPECT_EQ(g_playerProfiles, nullptr);
    EXPECT_EQ(Unpacked("Settings"), SettingsBytes({1, 70, 100, 3}));
}

TEST_F(PlayerProfilesTest, ALostProfilesFileKeepsTheSettingsFile)
{
    PlayerProfiles::WriteBlob("Settings", SettingsBytes({1, 30, 40, 0}));
    // Compared in packed form, so even a rewrite that packed the same values differently would
    // show.
    const auto before = ReadSaveFile("Settings", 1000);
    auto profiles = Make();
    EXPECT_EQ(ReadSaveFile("Settings", 1000), before);
    EXPECT_EQ(profiles->GetSettings().musicVolume, 30);
    EXPECT_EQ(profiles->GetSettings().flags, 0);
}

TEST_F(PlayerProfilesTest, SettingsFileBytes)
{
    auto profiles = Make();
    Settings& settings = profiles->GetSettings();
    settings.musicVolume = 25;
    settings.effectsVolume = 0;
    settings.flags = 2;
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(Unpacked("Settings"), SettingsBytes({1, 25, 0, 2}));
    const auto packed = ReadSaveFile("Settings", 1000);
    ASSERT_TRUE(packed);
    // The packed file ends with the unpacked size, low byte first: four fields of 4 bytes are 16,
    // or 0x10.
    EXPECT_EQ(Bytes(packed->end() - 4, packed->end()), (Bytes{0x10, 0, 0, 0}));
}

TEST_F(PlayerProfilesTest, SettingsOfAnyOtherShapeAreDefaults)
{
    // One field fewer and one field more than the 16 bytes that are accepted.
    const Bytes twelve = SettingsBytes({1, 5, 5});
    const Bytes twenty = SettingsBytes({1, 5, 5, 0, 9});
    const Bytes packed = *PackBlob(SettingsBytes({1, 5, 5, 0}));
    // Only a file that unpacks to 16 bytes is used. Its volumes are then clamped to 0 to 100, so
    // 250 becomes 100 and -5 becomes 0, while the first field and the flags pass unchanged.
    struct Case
    {
        const char* what;
        Bytes file; // written as it stands
        std::vector<int32_t> expected;
    } cases[] = {
        {"12 bytes", *PackBlob(twelve), {1, 70, 100, 3}},
        {"20 bytes", *PackBlob(twenty), {1, 70, 100, 3}},
        {"16 bytes", packed, {1, 5, 5, 0}},
        {"volumes clamped", *PackBlob(SettingsBytes({7, 250, -5, 0x10})), {7, 100, 0, 0x10}},
        {"truncated", Bytes(packed.begin(), packed.end() - 5), {1, 70, 100, 3}},
        {"four bytes", Bytes{0x10, 0, 0, 0}, {1, 70, 100, 3}},
        {"garbage", Bytes(40, 0xA5), {1, 70, 100, 3}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteSaveFile("Settings", c.file));
        Settings settings;
        // A value that no case expects, so a Load that left the field alone would be noticed.
        settings.musicVolume = 1;
        settings.Load();
        EXPECT_EQ(SettingsBytes({settings.reserved, settings.musicVolume, settings.effectsVolume,
                                 settings.flags}),
                  SettingsBytes(c.expected))
            << c.what;
    }
}

TEST_F(PlayerProfilesTest, ProfilesFileBytes)
{
    auto profiles = MakeWith(2, {u"Ann", u"", u"B\u00f8b", u""});
    ASSERT_TRUE(profiles->SaveProfiles());
    // Current slot 2, then each name as a 16-bit count and its UTF-16 units, low byte first. The
    // empty slots 1 and 3 are a bare count of 0.
    EXPECT_EQ(Unpacked("Profiles"), (Bytes{2, 0, 3, 0,   'A', 0,    'n', 0,   'n', 0, 0,
                                           0, 3, 0, 'B', 0,   0xF8, 0,   'b', 0,   0, 0}));
}

TEST_F(PlayerProfilesTest, ProfilesFileParsing)
{
    Bytes cutName = ProfilesBytes(0, {u"Ann", u"Bobby"});
    // Two units of 2 bytes are cut while the stored length still says 5, so the name is made of
    // the units that are there.
    cutName.resize(cutName.size() - 4); // "Bob" is left
    // Its last 4 bytes are cut below, which leaves the second name a length of 2 and no units.
    // That slot then counts as unused, so the current slot moves from 1 to 0.
    const Bytes lengthOnly = ProfilesBytes(1, {u"Ann", u"\x01\x02"});
    // A current slot that is out of range or unused gives way to the first used one: 7 becomes 2
    // when only slot 2 has a name. With no names at all the user's profile is made anew.
    struct Case
    {
        const char* what;
        Bytes file;
        int current;
        std::vector<std::u16string> names;
    } cases[] = {
        {"current 7", ProfilesBytes(7, {u"Ann", u"Bob"}), 0, {u"Ann", u"Bob"}},
        {"current 7, slot 0 empty", ProfilesBytes(7, {u"", u"", u"Cy"}), 2, {u"Cy"}},
        {"current slot empty", ProfilesBytes(0, {u"", u"Bob", u"Cy"}), 1, {u"Bob", u"Cy"}},
        {"name cut off", cutName, 0, {u"Ann", u"Bob"}},
        {"length without units", Bytes(lengthOnly.begin(), lengthOnly.end() - 4), 0, {u"Ann"}},
        {"all empty", ProfilesBytes(1, {u"", u"", u"", u""}), 0, {ExpectedDefaultName()}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(GetSaveFolder());
        PlayerProfiles::WriteBlob("Profiles", c.file);
        auto profiles = Make();
        EXPECT_EQ(profiles->GetCurrentSlot(), c.current) << c.what;
        std::vector<std::u16string> names;
        for (int n = 0; n < profiles->CountProfiles(); ++n)
            names.push_back(profiles->GetProfileName(n));
        EXPECT_EQ(names, c.names) << c.what;
    }
    // Written raw instead of through WriteBlob, so that unpacking itself fails.
    for (const Bytes& bad : {Bytes{1, 2, 3}, Bytes(64, 0xEE)}) {
        std::filesystem::remove_all(GetSaveFolder());
        WriteSaveFile("Profiles", bad);
        auto profiles = Make();
        EXPECT_EQ(profiles->CountProfiles(), 1) << "a damaged file reads as missing";
        EXPECT_EQ(profiles->GetCurrentName(), ExpectedDefaultName());
    }
}

TEST_F(PlayerProfilesTest, ProfilesAreCountedAmongUsedSlots)
{
    auto profiles = MakeWith(0, {u"Ann", u"", u"Bob", u""});
    EXPECT_EQ(profiles->CountProfiles(), 2);
    EXPECT_EQ(profiles->GetProfileName(1), u"Bob");
    EXPECT_EQ(profiles->GetProfileName(2), u"");
    // Profile 1 is Bob in slot 2, because the unused slot 1 is not counted. Past the last profile
    // the slot is -1 and seen holds the number of used slots passed.
    EXPECT_EQ(profiles->FindUsedSlot(1).slot, 2);
    EXPECT_EQ(profiles->FindUsedSlot(2).slot, -1);
    EXPECT_EQ(profiles->FindUsedSlot(2).seen, 2);

    // The slot being left is saved before the new one is loaded. One record serves all slots, so
    // the other order would save Bob's progress as Ann's.
    profiles->SelectProfile(1);
    EXPECT_EQ(profiles->GetCurrentSlot(), 2);
    EXPECT_EQ(profiles->GetCurrentName(), u"Bob");
    EXPECT_EQ(m_calls, (Calls{{"save", 0}, {"load", 2}}));
    EXPECT_EQ(Unpacked("Profiles"), ProfilesBytes(0, {u"Ann", u"", u"Bob", u""}))
        << "the new current slot is written at the next profiles save";

    m_calls.clear();
    // With two profiles, 2 is the first number past the end.
    for (int n : {2, 3, 7, -1})
        profiles->SelectProfile(n);
    EXPECT_EQ(profiles->GetCurrentSlot(), 2) << "an n past the profiles keeps the current one";
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(PlayerProfilesTest, AddingAProfileTouchesOnlyTheNewSlot)
{
    auto profiles = MakeWith(2, {u"Ann", u"", u"Bob", u""});
    profiles->AddProfile(u"Cy");
    EXPECT_EQ(profiles->GetCurrentSlot(), 1);
    // Cy gets the first unused slot, 1, even though the current one was 2. The reset already
    // leaves a fresh record, so no load follows.
    EXPECT_EQ(m_calls, (Calls{{"save", 2}, {"reset", 1}}));
    EXPECT_EQ(Unpacked("Profiles"), ProfilesBytes(1, {u"Ann", u"Cy", u"Bob", u""}));

    profiles->AddProfile(u"");
    EXPECT_EQ(profiles->CountProfiles(), 3) << "an empty name is ignored";
    // Dee takes slot 3, the last one free, so Eve finds all four in use.
    profiles->AddProfile(u"Dee");
    m_calls.clear();
    profiles->AddProfile(u"Eve");
    EXPECT_EQ(profiles->CountProfiles(), 4);
    EXPECT_EQ(profiles->GetCurrentName(), u"Dee");
    EXPECT_TRUE(m_calls.empty()) << "a fifth profile changes nothing";
}

TEST_F(PlayerProfilesTest, ANewProfilesFreshRecordIsSavedBeforeItsName)
{
    auto profiles = MakeWith(0, {u"Ann", u"", u"", u""});
    ASSERT_TRUE(profiles->AddProfile(u"Cy"));
    EXPECT_EQ(m_log.profilesAtReset, ProfilesBytes(0, {u"Ann", u"", u"", u""}))
        << "a crash before the fresh record is saved must find Cy not listed";
    EXPECT_EQ(Unpacked("Profiles"), ProfilesBytes(1, {u"Ann", u"Cy", u"", u""}));
}

TEST_F(PlayerProfilesTest, OldFilesInANewProfilesSlotAreSetAsideFirst)
{
    // Slots 1 and 2 hold files although only Ann is listed, as leftovers of earlier players would.
    m_log.withFiles = {0, 1, 2};
    auto profiles = MakeWith(0, {u"Ann", u"", u"", u""});
    ASSERT_TRUE(profiles->AddProfile(u"Cy"));
    EXPECT_EQ(m_calls, (Calls{{"save", 0}, {"aside", 1}, {"reset", 1}}));

    m_calls.clear();
    // Dee would get slot 2, whose files now refuse to move. The current slot 1 has been saved by
    // then, but the list and the current profile must stay as they were.
    m_log.movable = false;
    const Bytes before = Unpacked("Profiles");
    EXPECT_FALSE(profiles->AddProfile(u"Dee"));
    EXPECT_EQ(m_calls, (Calls{{"save", 1}, {"aside", 2}}))
        << "nothing is reset over files that stay";
    EXPECT_EQ(profiles->CountProfiles(), 2);
    EXPECT_EQ(profiles->GetCurrentName(), u"Cy");
    EXPECT_EQ(Unpacked("Profiles"), before);
}

TEST_F(PlayerProfilesTest, TheUserProfileKeepsTheFirstSlotsFilesOnlyWithoutAList)
{
    // Without a readable list, the files in slot 0 may still be the user's progress, so they are
    // loaded. A readable list with no names says the players were removed, so the files are set
    // aside and a fresh record is made. Only the damaged list itself is kept under another name.
    const struct
    {
        const char* what;
        Bytes file; // written as it stands; empty: none
        Calls calls;
        bool setAside; // the list kept as "Profiles.sav.bad"
    } cases[] = {
        {"no list", {}, {{"load", 0}}, false},
        {"a damaged list", Bytes(40, 0xA5), {{"load", 0}}, true},
        {"every player removed",
         *PackBlob(ProfilesBytes(0, {u"", u"", u"", u""})),
         {{"aside", 0}, {"reset", 0}, {"load", 0}},
         false},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(GetSaveFolder());
        if (!c.file.empty())
            WriteSaveFile("Profiles", c.file);
        // Also empties m_calls, which still refers to the same member after the assignment.
        m_log = {};
        // Slot 2 has files as well, to show that making the user's profile leaves them alone.
        m_log.withFiles = {0, 2};
        auto profiles = Make();
        EXPECT_EQ(m_calls, c.calls) << c.what;
        EXPECT_EQ(profiles->GetCurrentName(), ExpectedDefaultName()) << c.what;
        EXPECT_EQ(Unpacked("Profiles"), ProfilesBytes(0, {ExpectedDefaultName(), u"", u"", u""}))
            << c.what;
        // If there is no such file the stream fails to open and reads as empty bytes, which is
        // what the other cases expect.
        std::ifstream aside(GetSavePath("Profiles") + ".bad", std::ios::binary);
        EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(aside), {}), c.setAside ? c.file : Bytes())
            << c.what;
    }
}

TEST_F(PlayerProfilesTest, DeletingProfiles)
{
    // Slots 0, 2 and 3 are used, so the valid profile numbers are 0 to 2.
    auto profiles = MakeWith(2, {u"Ann", u"", u"Bob", u"Cy"});
    profiles->DeleteProfile(3);
    profiles->DeleteProfile(-1);
    EXPECT_EQ(profiles->CountProfiles(), 3) << "an n naming no profile does nothing";
    EXPECT_TRUE(m_calls.empty());

    profiles->DeleteProfile(2); // Cy, not current
    EXPECT_EQ(profiles->GetCurrentSlot(), 2);
    EXPECT_TRUE(m_calls.empty());

    // Deleting the current profile moves to the first used slot and loads it. Bob's record is not
    // saved first, since his slot is no longer in use.
    profiles->DeleteProfile(1); // Bob, current
    EXPECT_EQ(profiles->GetCurrentSlot(), 0);
    EXPECT_EQ(m_calls, (Calls{{"load", 0}}));
    EXPECT_EQ(Unpacked("Profiles"), ProfilesBytes(0, {u"Ann", u"", u"", u""}));

    m_calls.clear();
    profiles->DeleteProfile(0);
    EXPECT_EQ(profiles->CountProfiles(), 0);
    EXPECT_TRUE(m_calls.empty()) << "nothing is left to load";
    // Destruction would be the last chance to write a record for the slot that was current.
    profiles.reset();
    EXPECT_EQ(m_calls, Calls{}) << "no record is written for a deleted profile";
    EXPECT_EQ(Unpacked("Profiles"), ProfilesBytes(0, {u"", u"", u"", u""}));
}

TEST_F(PlayerProfilesTest, MakerCreatesOnce)
{
    PlayerProfiles* first = CreatePlayerProfiles(std::make_unique<RecordingProgress>(m_log));
    // A profiles object exists already, so the maker returns it and has no use for the null
    // record.
    EXPECT_EQ(CreatePlayerProfiles(nullptr), first);
    // Deleting it clears the global, so a later test in this process can make its own.
    delete first;
    EXPECT_EQ(g_playerProfiles, nullptr);
}

} // namespace
