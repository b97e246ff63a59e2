#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "screens/level/mode_game.h"
#include "tests/game/real_app_fixture.h"
#include "tests/game/save_steps.h"
#include "world/level/level.h"
#include "world/tables/profile_progress_files.h"

namespace {

// The names of this process's threads besides the calling one.
std::vector<std::string> OtherThreads()
{
    std::vector<std::string> names;
    const std::string self = std::to_string(gettid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self)
            continue;
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        names.push_back(name);
    }
    return names;
}

// The game in a running level, on one thread (no sound device and so no
// music thread, rendering on the calling thread), so that a forked copy
// runs on as the game does.
class SavedLevelKills : public RealAppTest
{
protected:
    void SetUp() override
    {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        setenv("LP_NUM_THREADS", "0", 1);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        RealAppTest::SetUp();
    }
};

// A copy of the game at this moment of the level that opens the pause
// menu, which saves the running level, and then waits to be killed.
pid_t ForkPausingGame()
{
    const pid_t pid = fork();
    if (pid == 0) {
        g_application->OnInput(kEventKeyDown, kKeyEscape);
        for (;;)
            pause();
    }
    return pid;
}

// The saved level, written from inside the level, killed at random moments
// (after a random step of its write and a random delay) in copies of the
// game taken at later and later moments of play: every kill leaves the
// saved level whole, the one before or the copy's own, never set aside as
// damaged, and the last one reads back as the level.
TEST_F(SavedLevelKills, EveryKilledWriteLeavesTheOldOrTheNewSavedLevelWhole)
{
    ASSERT_NO_FATAL_FAILURE(EnterFirstLevel());
    // The level clock runs, and the worker walks.
    ASSERT_NO_FATAL_FAILURE(ClickFoodBush());
    ASSERT_TRUE(Frame(50));
    // SDL's timer thread waits for timers, which the game does not use.
    ASSERT_EQ(OtherThreads(), std::vector<std::string>{"SDLTimer"});
    std::optional<std::string> before = ReadGameFile();
    ASSERT_TRUE(before.has_value()) << "a fresh level is saved at once";

    const int seed = 30;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> frames(1, 3);
    std::uniform_int_distribution<int> step(1, 2);
    std::uniform_int_distribution<int> delay(0, 400);
    const int kKills = 100;
    int midWrite = 0;
    std::string now;
    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", kill " + std::to_string(round));
        for (int frame = frames(random); frame > 0; --frame)
            ASSERT_TRUE(Frame(50));
        std::string level;
        ASSERT_TRUE(g_level.WriteXml(level));
        ASSERT_NE(level, *before) << "the level stood still";
        const int steps = step(random);
        const std::chrono::microseconds wait(delay(random));
        int status = 0;
        {
            SaveStepWatch watch;
            ASSERT_TRUE(watch.IsOpen());
            const pid_t game = ForkPausingGame();
            ASSERT_GT(game, 0);
            const bool saved = watch.WaitForSteps(steps, std::chrono::seconds(30));
            std::this_thread::sleep_for(wait);
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
            ASSERT_TRUE(saved) << "the pause menu did not save";
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        midWrite += RemoveHalfWritten();

        const std::optional<std::string> found = ReadGameFile();
        ASSERT_TRUE(found.has_value())
            << "torn or lost, killed " << wait.count() << " us after step " << steps;
        ASSERT_TRUE(*found == *before || *found == level) << "neither the old nor the new one";
        ASSERT_TRUE(FilesEndingWith(".bad").empty());
        before = found;
    }
    EXPECT_GT(midWrite, kKills / 10);
    std::printf("%d kills, %d while the saved level was half written\n", kKills, midWrite);

    Level reread;
    ASSERT_TRUE(reread.ReadXml(before->data(), before->size(), "saved level"));
    EXPECT_EQ(reread.objects.Size(), g_level.objects.Size());
    EXPECT_GT(reread.levelTime, 0);
}

} // namespace
