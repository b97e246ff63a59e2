/*
 * Makes two players with progress, levels and settings, then damages a file or blocks writing and
 * checks what is left on disk. SaveThePlayers builds the starting files and OnDisk takes their
 * contents before and after, so ExpectSame can tell if another player's data changed. Destroying
 * PlayerProfiles saves once more, so the comparisons come after that. A counting hook shows how
 * often a message box was asked for.
 */
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/files/player_profiles.h"
#include "engine/files/save_files.h"
#include "engine/platform/message_box.h"
#include "engine/platform/save_folder.h"
#include "tests/support/log_capture.h"
#include "tests/support/save_faults.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

namespace {

// Global because CountMessage is a plain function with no object to count in; each scenario sets
// it back to 0.
int g_messages = 0;

bool CountMessage(std::u16string_view, MessageBoxKind)
{
    ++g_messages;
    return false;
}

// The save names of two players' files and the shared ones.
const char* const kSaves[] = {"Profiles", "Settings",    "1\\Progress",
                              "1\\Game",  "2\\Progress", "2\\Game"};
using Contents = std::map<std::string, std::string>;

// The user's profile in slot 0, current, with 42 crystals, and Bob in slot 1
// with 7, each with a saved level; the music volume set to 30.
class SavedPlayersTest : public testing::Test
{
protected:
    void SetUp() override { m_hook = SetMessageBoxHook(CountMessage); }
    void TearDown() override { SetMessageBoxHook(m_hook); }

    static std::unique_ptr<PlayerProfiles> Start()
    {
        return std::make_unique<PlayerProfiles>(std::make_unique<ProfileProgress>());
    }

    static void SaveThePlayers()
    {
        std::filesystem::remove_all(GetSaveFolder());
        auto profiles = Start();
        CurrentProgress()->crystals = 42;
        ASSERT_TRUE(WriteGameFile("<first/>"));
        // AddProfile saves slot 0 and makes Bob current in slot 1, so the next two writes go to
        // him.
        ASSERT_TRUE(profiles->AddProfile(u"Bob"));
        CurrentProgress()->crystals = 7;
        ASSERT_TRUE(WriteGameFile("<bob/>"));
        profiles->SelectProfile(0);
        // No save follows here: the volume reaches the disk when profiles goes out of scope.
        profiles->GetSettings().musicVolume = 30;
    }

    static Contents OnDisk()
    {
        Contents contents;
        for (const char* name : kSaves)
            contents[name] = DiskContent(GetSavePath(name));
        return contents;
    }

    // Compared file by file, naming a file that differs without its bytes.
    static void ExpectSame(const Contents& now, const Contents& before, const std::string& what,
                           const std::string& except = "")
    {
        for (const auto& [name, content] : before) {
            if (name == except)
                continue;
            EXPECT_TRUE(now.at(name) == content) << what << ": " << name << " changed";
        }
    }

    MessageBoxHook m_hook = nullptr;
};

TEST_F(SavedPlayersTest, AStartWithADamagedFileLosesNoPlayersProgress)
{
    for (const std::string damaged : {"Profiles", "Settings", "1\\Progress"}) {
        for (SaveDamage damage : kSaveDamages) {
            const std::string what = damaged + ", " + SaveDamageName(damage);
            SaveThePlayers();
            const Contents before = OnDisk();
            DamageSave(damaged, damage);
            // Read after the damage, as the .bad copy must hold the damaged bytes.
            const std::string damagedContent = DiskContent(GetSavePath(damaged));
            g_messages = 0;
            {
                LogCapture log;
                FileAccessChecks checks;
                // Declared after log and checks, so it is destroyed before them and its closing
                // saves still run with both in place.
                auto profiles = Start();
                const std::string path = GetSavePath(damaged);
                EXPECT_EQ(log.Matching(path + ": cannot be read or is damaged; treated as missing")
                              .size(),
                          1u)
                    << what << "\n"
                    << log.Text();
                EXPECT_EQ(log.Matching(path + " moved aside as " + path + ".bad").size(), 1u)
                    << what;
                EXPECT_EQ(CurrentProfileSlot(), 0) << what;
                // What the damaged file held falls back to its starting value, 0 crystals, volume
                // 70 or a single profile, while the rest keeps 42, 30 and 2.
                EXPECT_EQ(CurrentProgress()->crystals, damaged == "1\\Progress" ? 0 : 42) << what;
                EXPECT_EQ(profiles->GetSettings().musicVolume, damaged == "Settings" ? 70 : 30)
                    << what;
                EXPECT_EQ(profiles->CountProfiles(), damaged == "Profiles" ? 1 : 2) << what;
            }
            EXPECT_EQ(g_messages, 0) << what;
            EXPECT_TRUE(DiskContent(GetSavePath(damaged) + ".bad") == damagedContent)
                << what << ": the damaged file is not kept aside";
            // After the shutdown's saves.
            ExpectSame(OnDisk(), before, what, damaged);
        }
    }
}

TEST_F(SavedPlayersTest, ASaveThatCannotBeWrittenIsToldOnceAndKeepsTheFiles)
{
    for (SaveWriteFault::Kind kind : SaveWriteFault::kKinds) {
        const std::string what = SaveWriteFault::Name(kind);
        SaveThePlayers();
        const Contents before = OnDisk();
        g_messages = 0;
        {
            auto profiles = Start();
            CurrentProgress()->crystals = 43;
            profiles->GetSettings().musicVolume = 5;
            // The start has to work, so the fault is set up after it, once there are changes
            // waiting to be saved.
            SaveWriteFault fault(kind);
            profiles->SaveCurrent();
            EXPECT_FALSE(WriteGameFile("<lost/>")) << what;
            // This call and the next would normally save the current player and move to another;
            // with no write possible they must leave the files alone.
            profiles->SelectProfile(1);
            profiles->AddProfile(u"Cy");
            // Reset by hand while the fault still holds. At the end of the block fault would go
            // first, as it was declared later, and the shutdown saves would succeed.
            profiles.reset();
        }
        EXPECT_EQ(g_messages, 1) << what;
        ExpectSame(OnDisk(), before, what);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(GetSaveFolder()))
            EXPECT_NE(entry.path().extension(), ".tmp") << what << ": " << entry.path();
    }

    // Once a save works again, the next failure is told again.
    g_messages = 0;
    auto profiles = Start();
    for (int round = 0; round < 2; ++round) {
        // A successful save arms the message again. The fault ends with each round, so this save
        // works the second time too, and two rounds give two messages.
        EXPECT_TRUE(CurrentProgress()->Save());
        SaveWriteFault fault(SaveWriteFault::Kind::kFullDisk);
        profiles->SaveCurrent();
    }
    EXPECT_EQ(g_messages, 2);
}

} // namespace
