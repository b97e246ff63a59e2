/*
 * Checks GameLevelHost, through which a LevelController reaches the saved level, the application's
 * screens and fades, and the profile's progress. The first tests call the host directly and look
 * at the game file, the application or the progress record. The last two give the host to a
 * controller whose level cannot be loaded, and follow the failure to the map. No frame is run, so
 * a screen change is seen as the pending mode.
 */
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/app/mode.h"
#include "engine/files/player_profiles.h"
#include "engine/platform/save_folder.h"
#include "game/level_host.h"
#include "tests/support/fake_app_services.h"
#include "tests/support/scratch_folder.h"
#include "world/controller/level_controller.h"
#include "world/level/level.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

namespace {

// The host over a fresh save folder, a profile and an application on fake
// services, with the level's screen current.
class LevelHostTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The variable must be set before the save folder is set up, so that the game files land
        // in the scratch folder.
        setenv("XDG_DATA_HOME", (scratch.Path() / "data").c_str(), 1);
        ASSERT_TRUE(SetUpSaveFolder());
        CreatePlayerProfiles(std::make_unique<ProfileProgress>());
        app = new Application(services, clock);
        app->SetMode(&levelScreen, false);
    }
    void TearDown() override
    {
        // The application is deleted here, while the services and the clock it was given, both
        // members, still exist.
        delete app;
        delete g_playerProfiles;
    }

    ScratchFolder scratch{"level_host"};
    FakeAppServices services;
    FakeClock clock;
    Application* app = nullptr;
    GameLevelHost host;
    Mode levelScreen;
    Mode map;
};

TEST_F(LevelHostTest, TheSavedLevelIsTheProfilesGameFileUntilDeleted)
{
    std::string text = "left over";
    // The return value tells whether a saved level exists; the text is compared only after a read
    // that succeeded.
    EXPECT_FALSE(host.ReadSavedLevel(text));
    ASSERT_TRUE(WriteGameFile("<level mode=\"0\"/>"));
    ASSERT_TRUE(host.ReadSavedLevel(text));
    EXPECT_EQ(text, "<level mode=\"0\"/>");
    host.DeleteSavedLevel();
    EXPECT_FALSE(HasGameFile());
    EXPECT_FALSE(host.ReadSavedLevel(text));
}

TEST_F(LevelHostTest, TheMapBecomesThePendingScreenAtOnce)
{
    host.ShowEpisodeMap();
    EXPECT_FALSE(host.IsSwitchPending()) << "no map set: the screen stays";
    host.SetEpisodeMap(&map);
    host.ShowEpisodeMap();
    EXPECT_EQ(app->GetPendingMode(), &map);
    EXPECT_TRUE(host.IsSwitchPending());
    EXPECT_NE(app->GetFadeKind(), kFadeOut) << "no fade-out leads there";
}

TEST_F(LevelHostTest, ARestartFadesInFromBlack)
{
    host.StartFadeIn();
    EXPECT_EQ(app->GetFadeKind(), kFadeIn);
}

TEST_F(LevelHostTest, TheQueueRestoreCountIsTheProgressRecordsWord)
{
    EXPECT_EQ(host.GetQueueRestoreCount(), 0);
    // The count is changed after a first read, so the host has to look at the record again on the
    // next call.
    CurrentProgress()->queueRestoreCount = 2;
    EXPECT_EQ(host.GetQueueRestoreCount(), 2);
}

// A resumed level whose saved copy is gone leads to the map, and the saved
// level is deleted.
TEST_F(LevelHostTest, AResumedLevelWithoutItsSavedCopyGoesToTheMap)
{
    host.SetEpisodeMap(&map);
    Level level;
    LevelController controller(level, &host);
    controller.SetResumeSavedLevel(true);
    // The file exists but holds no level, so HasGameFile turning false below proves a deletion.
    ASSERT_TRUE(WriteGameFile("not a level"));
    EXPECT_FALSE(controller.EnterLevel());
    EXPECT_FALSE(controller.GetResumeSavedLevel());
    EXPECT_FALSE(HasGameFile());
    EXPECT_EQ(app->GetPendingMode(), &map);
}

// The pause menu's restart of a level whose file is gone: the same way out.
TEST_F(LevelHostTest, ARestartOfALevelThatCannotLoadGoesToTheMap)
{
    host.SetEpisodeMap(&map);
    Level level;
    LevelController controller(level, &host);
    // A game file is written first, so that the failed restart has something to delete.
    ASSERT_TRUE(WriteGameFile("<level mode=\"0\"/>"));
    EXPECT_FALSE(controller.Restart());
    EXPECT_FALSE(controller.IsStarted());
    EXPECT_FALSE(HasGameFile());
    EXPECT_EQ(app->GetPendingMode(), &map);
}

} // namespace
