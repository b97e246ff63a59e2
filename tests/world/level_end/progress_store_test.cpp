/*
 * Checks the store against real profile files, first with no profile and then with a newly added
 * one. Each test starts from an emptied save folder. The record is edited in place through
 * Progress(), written by Save() and read back into a second ProfileProgress, so the compared
 * values must have come from the saved slot.
 */
#include "world/level_end/progress_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/files/player_profiles.h"
#include "engine/platform/save_folder.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

namespace {
class CurrentProfileStoreTest : public testing::Test
{
protected:
    void SetUp() override { std::filesystem::remove_all(GetSaveFolder()); }

    CurrentProfileStore store;
};
} // namespace

TEST_F(CurrentProfileStoreTest, WithoutProfilesThereIsNothingToKeep)
{
    EXPECT_EQ(store.Progress(), nullptr);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.PlayerName(), "");
    store.DeleteSavedLevel();
}

TEST_F(CurrentProfileStoreTest, KeepsTheCurrentPlayersRecordAndSavedLevel)
{
    auto profiles = std::make_unique<PlayerProfiles>(std::make_unique<ProfileProgress>());
    ASSERT_TRUE(profiles->AddProfile(u"Zo\u00EB"));
    ASSERT_EQ(store.Progress(), CurrentProgress());
    // The profile takes its name in UTF-16; the store returns U+00EB as two UTF-8 bytes, C3 AB.
    EXPECT_EQ(store.PlayerName(), "Zo\xC3\xAB");
    store.Progress()->crystals = 17;
    store.Progress()->levels[3][9].bestTime = 61;
    EXPECT_TRUE(store.Save());
    ProfileProgress reread;
    reread.Load(CurrentProfileSlot());
    EXPECT_EQ(reread.crystals, 17);
    EXPECT_EQ(reread.levels[3][9].bestTime, 61);

    ASSERT_TRUE(WriteGameFile("<level/>"));
    store.DeleteSavedLevel();
    EXPECT_FALSE(HasGameFile());
}
