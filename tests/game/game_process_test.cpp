#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/process_status.h"

namespace {

// The game in its own process, in the demo game folder, closed as a window
// system closes it once SDL runs. Under the sanitizer build the leak
// checker runs at its exit, and a report makes the status non-zero.
TEST(GameProcess, ClosedOnceRunningItEndsWithZero)
{
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        if (chdir(KALVERIN_GAME_DIR) == 0)
            execl(KALVERIN_GAME_BINARY, "kalverin", "/wn", static_cast<char*>(nullptr));
        _exit(127);
    }
    bool running = false;
    for (int i = 0; i < 1200 && !running; ++i) {
        running = CatchesTerm(pid);
        if (!running)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(running) << "the game never started SDL";
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
