/*
 * Runs the program's whole entry point inside the test process and checks its exit status and what
 * it leaves behind. A successful run blocks in its main loop, so a helper thread posts quit events
 * until WinMain returns; failed starts and a second instance return by themselves. The tests share
 * process-wide state such as environment variables, the save folder and the instance lock, so a
 * test that changes it has to put it back.
 */
#include "game/win_main.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/files/settings.h"
#include "engine/net/http_library.h"
#include "engine/platform/message_box.h"
#include "engine/platform/save_folder.h"
#include "engine/platform/single_instance.h"
#include "engine/platform/window.h"
#include "tests/support/log_capture.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scratch_folder.h"

namespace {

// The first argument stands for the program name, as in a real argv. The casts only satisfy the
// parameter type: the strings are literals, so writing to them would be undefined.
int RunWinMain(std::initializer_list<const char*> arguments)
{
    std::vector<char*> argv;
    for (const char* argument : arguments)
        argv.push_back(const_cast<char*>(argument));
    return WinMain(static_cast<int>(argv.size()), argv.data());
}

// Asks the running game to close, as the window manager would, until the
// run has ended (at most about 30 seconds). SDL's event queue takes events
// from any thread. Before the first request it notes whether the HTTP
// library is set up.
class CloseRequests
{
public:
    // The thread starts in the initializer list. Members are initialized in declaration order, so
    // m_thread must stay declared last; otherwise the thread could read the atomics before they
    // are set.
    CloseRequests()
        : m_thread([this] {
              // 600 rounds of 50 ms give the 30 seconds. The request is repeated, so the run does
              // not depend on a single event arriving at the right moment.
              for (int i = 0; i < 600 && !m_done.load(); ++i) {
                  // Until SDL's event subsystem is up there is no queue to push to, and this also
                  // serves as the sign that the run has begun.
                  if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
                      if (httpReadyWhileRunning.load() < 0)
                          httpReadyWhileRunning.store(HttpLibrary::IsReady() ? 1 : 0);
                      SDL_Event quit = {};
                      quit.type = SDL_QUIT;
                      SDL_PushEvent(&quit);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
          })
    {}
    ~CloseRequests()
    {
        // Must be set before the join, or the destructor would wait for all the remaining rounds.
        m_done.store(true);
        m_thread.join();
    }

    // -1 until the run was seen.
    std::atomic<int> httpReadyWhileRunning{-1};

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

} // namespace

// The GL case goes last: Mesa may keep what it read of its settings.
TEST(WinMain, EachFailedStartEndsWithOneAndSaysWhy)
{
    const struct
    {
        const char* variable;
        const char* value;
        const char* line;
    } cases[] = {
        {"SDL_VIDEODRIVER", "no-such-driver", "start: Could not start SDL: "},
        {"SDL_VIDEODRIVER", "dummy", "start: Could not create the window: "},
        {"MESA_GL_VERSION_OVERRIDE", "2.0", "start: Could not start the render device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ScopedEnv variable(c.variable);
        setenv(c.variable, c.value, 1);
        LogCapture log;
        EXPECT_EQ(RunWinMain({"kalverin", "/wn"}), 1);
        const std::vector<LogCapture::Line> lines = log.Matching(c.line);
        // Fatal, because the next check indexes the first line.
        ASSERT_EQ(lines.size(), 1u) << log.Text();
        EXPECT_EQ(lines[0].priority, SDL_LOG_PRIORITY_ERROR);
        EXPECT_EQ(g_application, nullptr);
        EXPECT_EQ(GetMainWindow(), nullptr);
        // With 0 as its argument SDL_WasInit returns the mask of all initialized subsystems, so
        // zero means that the failed start shut down whatever it had begun.
        EXPECT_EQ(SDL_WasInit(0), 0u);
    }
}

TEST(WinMain, SecondInstanceEndsAtOnceWithZero)
{
    InstanceLock running;
    // Held by this same process until the test ends, so the run below finds the lock taken.
    ASSERT_EQ(running.Acquire(), InstanceLock::Result::kAcquired);
    EXPECT_EQ(RunWinMain({"kalverin"}), 0);
    // Nothing was started: no save folder, no SDL, no application.
    EXPECT_FALSE(std::filesystem::exists(GetSaveFolder()));
    EXPECT_EQ(SDL_WasInit(0), 0u);
    EXPECT_EQ(g_application, nullptr);
}

std::vector<std::pair<std::u16string, MessageBoxKind>> g_messages;

bool RecordMessage(std::u16string_view text, MessageBoxKind kind)
{
    // Stores a copy of the text, since a view need not outlive the call.
    g_messages.emplace_back(text, kind);
    return false;
}

TEST(WinMain, WithoutASaveFolderTheRunSaysSoAndSavesNothing)
{
    const ScratchFolder scratch("blocked");
    const std::filesystem::path blocker = scratch.Path() / "blocker";
    // A regular file where a parent directory is needed makes creating the folder fail whatever
    // the user's permissions are.
    std::ofstream(blocker) << "in the way";
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string dataHome = std::getenv("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", (blocker / "data").c_str(), 1);
    const MessageBoxHook hook = SetMessageBoxHook(RecordMessage);
    // Entries of the working directory are counted before and after, to catch a run that falls
    // back to saving there.
    const auto before = std::distance(std::filesystem::directory_iterator("."), {});
    int status = -1;
    {
        // The inner scope joins the thread before the checks, so no late quit event is pushed
        // while they run.
        CloseRequests closing;
        status = RunWinMain({"kalverin", "/wn"});
    }
    SetMessageBoxHook(hook);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_NE(g_messages[0].first.find(u"could not be created"), std::u16string::npos);
    EXPECT_NE(g_messages[0].first.find(u"without saving"), std::u16string::npos);
    EXPECT_EQ(g_messages[0].second, MessageBoxKind::GameInformation);
    EXPECT_TRUE(GetSaveFolder().empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), before)
        << "nothing saved here instead";
    // The variable is restored before the folder is set up again, so that later tests have a
    // usable save folder.
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    EXPECT_TRUE(SetUpSaveFolder());
}

TEST(WinMain, RunsUntilClosedAndEndsCleanly)
{
    int status = -1;
    int httpReady = -1;
    {
        CloseRequests closing;
        status = RunWinMain({"kalverin", "/wn", "/16x9"});
        // Read inside the scope, while the helper still exists; a value of -1 here would mean the
        // run was never seen.
        httpReady = closing.httpReadyWhileRunning.load();
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(httpReady, 1) << "the HTTP library is set up for the run";
    EXPECT_FALSE(HttpLibrary::IsReady()) << "and cleaned up at its end";
    EXPECT_TRUE(std::filesystem::is_directory(GetSaveFolder()));
    EXPECT_EQ(g_application, nullptr);
    EXPECT_EQ(GetMainWindow(), nullptr);
    EXPECT_EQ(SDL_WasInit(0), 0u);

    // The switch changed the settings record, which shutdown saved.
    Settings settings;
    // A separate record loaded after the run has ended, so the flag comes from what was saved and
    // not from the application's memory.
    settings.Load();
    EXPECT_EQ(settings.flags & kSettingsFullScreen, 0);

    // The lock was let go with the run.
    InstanceLock next;
    EXPECT_EQ(next.Acquire(), InstanceLock::Result::kAcquired);
}
