// autoplayer <game folder> [--relaxed|--normal|--both] [--idle] [--seed N]
//            [E-L ...]
// Plays each named level (by default every level_01_NN of the folder) in a
// child process of its own with a fresh, private save folder, offscreen
// video and no sound, and prints one line per level and difficulty. Exit
// status 1 when a played level was not won (an idle run: when one was).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/autoplayer/autoplayer.h"
#include "tests/support/autoplayer/demo_levels.h"

namespace {

// Must run before the game is created, since SDL and the sound library look at these variables
// when they start. The drivers are set with 0, which lets a value from the caller's environment
// stand; the folders are set with 1, so saves go to the scratch folder even when the user has
// XDG_DATA_HOME set.
void UseHeadlessEnvironment(const std::filesystem::path& scratch)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::filesystem::create_directories(scratch / "data");
    std::filesystem::create_directories(scratch / "runtime");
    // Replaces the permissions with owner-only access, which the XDG rules demand of a runtime
    // folder.
    std::filesystem::permissions(scratch / "runtime", std::filesystem::perms::owner_all);
    setenv("XDG_DATA_HOME", (scratch / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (scratch / "runtime").c_str(), 1);
}

// The child: plays one level, prints its line; 0 when it went as wanted.
int PlayOne(const std::filesystem::path& folder, const AutoplayOptions& options, uint32_t seed)
{
    // mkdtemp writes the chosen name over the X's, so this must be a writable array, and scratch
    // points into it.
    char pattern[] = "/tmp/autoplayer.XXXXXX";
    const char* scratch = mkdtemp(pattern);
    if (!scratch) {
        std::perror("autoplayer: scratch folder");
        return 2;
    }
    UseHeadlessEnvironment(scratch);
    // Declared outside the block so that it outlives the game, which is destroyed at the block's
    // end, before its save folder is removed.
    AutoplayReport report;
    {
        HeadlessGame game(seed);
        if (game.Open(folder))
            report = PlayLevel(game, options);
        else
            report.error = game.Error();
    }
    std::printf("%s\n", DescribeReport(options, report).c_str());
    // The child leaves through _Exit, which doesn't flush, so the line could otherwise be lost.
    std::fflush(stdout);
    // With an error code, a failed clean-up neither throws nor changes the result.
    std::error_code error;
    std::filesystem::remove_all(scratch, error);
    // A normal run wants a win and an idle run wants none, hence the comparison. A level that was
    // never entered fails in both.
    return report.entered && report.won != options.idle ? 0 : 1;
}

bool ParseLevel(std::string_view text, AutoplayOptions& options)
{
    int episode = 0;
    int level = 0;
    char tail = 0;
    // The %c catches trailing text: "1-3" converts two fields and passes, "1-3x" converts three
    // and "1" just one, and both fail.
    if (std::sscanf(std::string(text).c_str(), "%d-%d%c", &episode, &level, &tail) != 2 ||
        episode < 1 || level < 1)
        return false;
    options.episode = episode;
    options.level = level;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: autoplayer <game folder> [--relaxed|--normal|--both] [--idle] "
                             "[--seed N] [E-L ...]\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    std::vector<HeadlessGame::Difficulty> difficulties{HeadlessGame::kNormal};
    bool idle = false;
    uint32_t seed = 0;
    std::vector<AutoplayOptions> levels;
    // Options count for all levels wherever they stand, because they are applied after this loop.
    // Of several difficulty options the last wins.
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        AutoplayOptions options;
        if (arg == "--relaxed")
            difficulties = {HeadlessGame::kRelaxed};
        else if (arg == "--normal")
            difficulties = {HeadlessGame::kNormal};
        else if (arg == "--both")
            difficulties = {HeadlessGame::kRelaxed, HeadlessGame::kNormal};
        else if (arg == "--idle")
            idle = true;
        else if (arg == "--seed" && i + 1 < argc)
            seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (ParseLevel(arg, options))
            levels.push_back(options);
        else {
            // Unknown options end up here too, as does a --seed without a number after it.
            std::fprintf(stderr, "autoplayer: not a level: %s\n", argv[i]);
            return 2;
        }
    }
    if (levels.empty())
        for (int level : FindDemoLevels(folder)) {
            AutoplayOptions options;
            options.level = level;
            levels.push_back(options);
        }
    int status = 0;
    for (AutoplayOptions options : levels)
        for (HeadlessGame::Difficulty difficulty : difficulties) {
            options.difficulty = difficulty;
            options.idle = idle;
            // Text still in the buffer would be copied into the child by fork and printed a second
            // time by its flush.
            std::fflush(stdout);
            const pid_t child = fork();
            // _Exit skips the exit handlers and static destructors inherited from the parent.
            if (child == 0)
                std::_Exit(PlayOne(folder, options, seed));
            int result = 1;
            // Waiting here runs the children one at a time, so their lines come out in order. A
            // failed fork, a crash and a non-zero exit all count as failure.
            if (child < 0 || waitpid(child, &result, 0) != child || !WIFEXITED(result) ||
                WEXITSTATUS(result) != 0)
                status = 1;
            // A child killed by a signal may not have printed its line, so the parent reports it.
            if (child > 0 && !WIFEXITED(result))
                std::printf("%d-%d: the player crashed\n", options.episode, options.level);
        }
    return status;
}
