#include "game/win_main.h"

#include <atomic>
#include <filesystem>
#include <thread>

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

// Asks the running game to close, as the window manager would, until the
// run has ended (at most about 30 seconds). SDL's event queue takes events
// from any thread.
class CloseRequests
{
public:
    CloseRequests()
        : m_thread([this] {
              for (int i = 0; i < 600 && !m_done.load(); ++i) {
                  if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
                      SDL_Event quit = {};
                      quit.type = SDL_QUIT;
                      SDL_PushEvent(&quit);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
          })
    {
    }
    ~CloseRequests()
    {
        m_done.store(true);
        m_thread.join();
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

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

TEST(WinMain, RunsUntilClosedAndEndsCleanly)
{
    int status = -1;
    {
        CloseRequests closing;
        status = RunWinMain({"kalverin", "/wn", "/16x9"});
    }
    EXPECT_EQ(status, 0);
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
