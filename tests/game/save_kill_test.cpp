#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/player_profiles.h"
#include "engine/files/save_blob.h"
#include "tests/game/save_steps.h"
#include "tests/support/process_status.h"

namespace {

using Bytes = std::optional<std::vector<uint8_t>>;
using Contents = std::map<std::string, Bytes>;

// What the game writes when it quits from the title menu.
const char* const kSaves[] = {"Profiles", "Settings", "1\\Progress"};

// Each save as the engine reads it: none when it is missing or damaged.
Contents ReadSaves()
{
    Contents contents;
    for (const char* name : kSaves)
        contents[name] = PlayerProfiles::ReadBlob(name, kMaxSaveSize);
    return contents;
}

// The game in its own process, in the demo game folder, windowed or full
// screen (a switch the settings keep), asked to quit once SDL runs: the
// quit saves the profiles, the settings and the progress.
class QuittingGame
{
public:
    explicit QuittingGame(bool fullScreen) : m_pid(fork())
    {
        if (m_pid == 0) {
            if (chdir(KALVERIN_GAME_DIR) == 0)
                execl(KALVERIN_GAME_BINARY, "kalverin", fullScreen ? "/fs" : "/wn",
                      static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~QuittingGame()
    {
        if (m_pid > 0 && !m_ended) {
            kill(m_pid, SIGKILL);
            Wait();
        }
    }
    QuittingGame(const QuittingGame&) = delete;
    QuittingGame& operator=(const QuittingGame&) = delete;

    // False when SDL never started within about a minute.
    bool Quit()
    {
        for (int i = 0; i < 6000; ++i) {
            if (CatchesTerm(m_pid))
                return kill(m_pid, SIGTERM) == 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    void Kill() { kill(m_pid, SIGKILL); }
    // The wait status.
    int Wait()
    {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_ended = true;
        return status;
    }

private:
    pid_t m_pid;
    bool m_ended = false;
};

// Each save of a quit is two steps: its temporary file, its rename.
constexpr int kQuitSteps = 2 * std::size(kSaves);

// A quit that runs to its end, making every save's two steps.
void QuitWholly(bool fullScreen)
{
    SaveStepWatch watch;
    QuittingGame game(fullScreen);
    EXPECT_TRUE(game.Quit()) << "the game never started SDL";
    const int status = game.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_TRUE(watch.WaitForSteps(kQuitSteps, std::chrono::seconds(0)));
}

// The real program, killed at random moments while its quit writes the
// saves (after a random step of them and a random delay): every kill
// leaves each save whole, as it was before the run or as a whole quit of
// the run writes it, and the next start finds nothing to set aside. The
// settings tell the two apart (the full-screen switch). The parameter is
// the seed of the random moments.
class SaveKills : public testing::TestWithParam<int>
{};

TEST_P(SaveKills, EveryKilledQuitLeavesTheOldOrTheNewSavesWhole)
{
    // The first start makes the user's profile. Then two whole quits each
    // way: what each way writes.
    QuitWholly(false);
    Contents written[2];
    for (bool fullScreen : {false, true, false, true}) {
        QuitWholly(fullScreen);
        written[fullScreen] = ReadSaves();
    }
    for (const Contents& contents : written)
        for (const auto& [name, bytes] : contents)
            ASSERT_TRUE(bytes.has_value()) << name << " was not saved";
    ASSERT_NE(written[0].at("Settings"), written[1].at("Settings"));
    ASSERT_EQ(written[0].at("Profiles"), written[1].at("Profiles"));
    ASSERT_FALSE(HasFailure());

    const int seed = GetParam();
    std::mt19937 random(seed);
    std::bernoulli_distribution way(0.5);
    std::uniform_int_distribution<int> step(1, kQuitSteps);
    std::uniform_int_distribution<int> delay(0, 2000);
    const int kKills = 100;
    int kills = 0;
    int midWrite = 0;
    bool before = true; // the way of the saves on disk
    for (int run = 0; run < 2 * kKills && kills < kKills; ++run) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", run " + std::to_string(run));
        const bool fullScreen = way(random);
        const int steps = step(random);
        const std::chrono::microseconds wait(delay(random));
        int status = 0;
        {
            SaveStepWatch watch;
            ASSERT_TRUE(watch.IsOpen());
            QuittingGame game(fullScreen);
            ASSERT_TRUE(game.Quit()) << "the game never started SDL";
            ASSERT_TRUE(watch.WaitForSteps(steps, std::chrono::seconds(60)))
                << "the quit did not save";
            std::this_thread::sleep_for(wait);
            game.Kill();
            status = game.Wait();
        }
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "status " << status;
        kills += killed;
        midWrite += RemoveHalfWritten() && killed;

        const Contents now = ReadSaves();
        for (const auto& [name, bytes] : now) {
            ASSERT_TRUE(bytes.has_value())
                << name << " torn or lost, killed " << wait.count() << " us after step " << steps;
            ASSERT_TRUE(*bytes == *written[before].at(name) ||
                        *bytes == *written[fullScreen].at(name))
                << name << " is neither the old nor the new save";
        }
        ASSERT_TRUE(FilesEndingWith(".bad").empty()) << "a start set a damaged save aside";
        before = *now.at("Settings") == *written[1].at("Settings");
    }
    EXPECT_EQ(kills, kKills);
    // Kills that found a save between its temporary file and its rename.
    EXPECT_GT(midWrite, kKills / 10);
    std::printf("%d kills, %d while a save was half written\n", kills, midWrite);

    // The restart after the last kill reads every save.
    QuitWholly(before);
    EXPECT_EQ(ReadSaves(), written[before]);
    EXPECT_TRUE(FilesEndingWith(".bad").empty());
}

// Two runs of kills, each its own test case, so that each stays short.
INSTANTIATE_TEST_SUITE_P(Seeds, SaveKills, testing::Values(30, 31));

} // namespace
