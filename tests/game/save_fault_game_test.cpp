// The real game playing on while its saves cannot be written: one message
// for the whole run, and every file saved before is kept as it was.
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/files/player_profiles.h"
#include "engine/gui/gui_dialog.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "engine/platform/message_box.h"
#include "engine/platform/save_folder.h"
#include "game/application_maker.h"
#include "screens/level/mode_game.h"
#include "tests/game/real_app_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/save_faults.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

namespace {

using Files = std::map<std::string, std::string>;

const char* const kSaves[] = {"Profiles.sav", "Settings.sav", "1/Progress.sav", "1/Game.sav"};

// Every file of the save folder and its bytes.
Files SaveFolderFiles()
{
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GetSaveFolder()))
        if (entry.is_regular_file())
            files[entry.path().string()] = DiskContent(entry.path().string());
    return files;
}

int g_messages = 0;
std::u16string g_message;

bool CountMessage(std::u16string_view text, MessageBoxKind)
{
    ++g_messages;
    g_message = text;
    return false;
}

class SaveFaultGameTest : public RealAppTest,
                          public testing::WithParamInterface<SaveWriteFault::Kind>
{
protected:
    void Escape()
    {
        g_application->OnInput(kEventKeyDown, kKeyEscape);
        g_application->OnInput(kEventKeyUp, kKeyEscape);
        ASSERT_TRUE(Frame(50));
    }
};

// Settings, profiles, progress and the saved level all fail to save: in a
// running level, at the pause menu, over many frames and at the quit.
TEST_P(SaveFaultGameTest, EverySaveFailingGivesOneMessageAndKeepsTheOldFiles)
{
    ASSERT_NO_FATAL_FAILURE(EnterFirstLevel());
    ASSERT_NO_FATAL_FAILURE(ClickFoodBush());
    g_playerProfiles->SaveCurrent();
    ASSERT_TRUE(HasGameFile());
    const Files before = SaveFolderFiles();
    for (const char* name : kSaves)
        ASSERT_EQ(before.count((GetSaveFolder() / name).string()), 1u) << name << " not saved";

    g_messages = 0;
    const MessageBoxHook previous = SetMessageBoxHook(CountMessage);
    LogCapture log;
    {
        SaveWriteFault fault(GetParam());
        g_playerProfiles->GetSettings().musicVolume = 3;
        CurrentProgress()->crystals += 7;
        for (int frame = 0; frame < 10; ++frame)
            ASSERT_TRUE(Frame(50));
        // The pause menu saves the level.
        ASSERT_NO_FATAL_FAILURE(Escape());
        ASSERT_TRUE(g_modeGame.GetPauseMenu()->IsVisible());
        EXPECT_EQ(g_messages, 1);
        ASSERT_NO_FATAL_FAILURE(Escape());
        for (int frame = 0; frame < 40; ++frame)
            ASSERT_TRUE(Frame(50));
        // The quit saves the level, the profiles, the settings and the
        // progress.
        g_application->Shutdown();
        DestroyApplication();
    }
    SetMessageBoxHook(previous);

    EXPECT_EQ(g_messages, 1);
    EXPECT_NE(g_message.find(u"could not be saved"), std::u16string::npos);
    EXPECT_EQ(SaveFolderFiles(), before);
    // Each kind of save was tried and failed.
    for (const char* name : kSaves)
        EXPECT_FALSE(
            log.Matching((GetSaveFolder() / name).string() + " could not be written").empty())
            << name << "\n"
            << log.Text();
}

std::string FaultName(const testing::TestParamInfo<SaveWriteFault::Kind>& fault)
{
    return fault.param == SaveWriteFault::Kind::kFullDisk ? "FullDisk" : "ReadOnlyFolder";
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultGameTest, testing::ValuesIn(SaveWriteFault::kKinds),
                         FaultName);

} // namespace
