#include "engine/platform/entry/win_main.h"

#include <filesystem>

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/files/settings.h"
#include "engine/platform/save_folder.h"
#include "engine/platform/single_instance.h"
#include "engine/platform/window.h"

namespace {

int RunWinMain(std::initializer_list<const char*> arguments)
{
    std::vector<char*> argv;
    for (const char* argument : arguments)
        argv.push_back(const_cast<char*>(argument));
    return WinMain(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

TEST(WinMain, SecondInstanceEndsAtOnceWithZero)
{
    InstanceLock running;
    ASSERT_EQ(running.Acquire(), InstanceLock::Result::kAcquired);
    EXPECT_EQ(RunWinMain({"kalverin"}), 0);
    // Nothing was started: no save folder, no SDL, no application.
    EXPECT_FALSE(std::filesystem::exists(GetSaveFolder()));
    EXPECT_EQ(SDL_WasInit(0), 0u);
    EXPECT_EQ(g_application, nullptr);
}

TEST(WinMain, WithoutAFirstScreenRunsAndEndsCleanly)
{
    EXPECT_EQ(RunWinMain({"kalverin", "/wn", "/16x9"}), 0);
    EXPECT_TRUE(std::filesystem::is_directory(GetSaveFolder()));
    EXPECT_EQ(g_application, nullptr);
    EXPECT_EQ(GetMainWindow(), nullptr);
    EXPECT_EQ(SDL_WasInit(0), 0u);

    // The switch changed the settings record, which shutdown saved.
    Settings settings;
    settings.Load();
    EXPECT_EQ(settings.flags & kSettingsFullScreen, 0);

    // The lock was let go with the run.
    InstanceLock next;
    EXPECT_EQ(next.Acquire(), InstanceLock::Result::kAcquired);
}
