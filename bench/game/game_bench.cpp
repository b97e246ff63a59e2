// The game as it runs, over the real services in the built game folder, on
// a clock moved frame by frame (so the splash pictures' display time and
// the fades cost no waiting):
//   StartUpToTitleMenu   the work from the start of the services to the
//                        title menu on screen: the wall time and the main
//                        thread's CPU time (a software GL driver's drawing
//                        of each splash frame shows in the wall time);
//   LargestLevelFrame    one frame of the demo level with the most objects,
//                        its workers sent to every object: the main
//                        thread's CPU time per frame and its draw calls;
//   the peak resident memory of the run so far with each.
//
// Runs offscreen unless SDL_VIDEODRIVER says otherwise; give it a fresh
// save folder (tests/support/run-isolated bench_game). Keep the software GL
// driver's rasteriser on threads of its own (LP_NUM_THREADS of 1 or more,
// as run-isolated sets): with LP_NUM_THREADS=0 it fills the pixels on the
// main thread, and the frame's CPU time is then the driver's drawing, not
// the game's update and batching.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/app/application.h"
#include "engine/gui/gui_control.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "engine/render/renderer.h"
#include "game/first_screen.h"
#include "screens/level/mode_game.h"
#include "screens/menu/mode_menu.h"
#include "tests/support/autoplayer/headless_game.h"
#include "world/level/level.h"

namespace {

constexpr uint32_t kFrameStep = 16;

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The peak resident set of the process, in MB.
double PeakResidentMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

struct LevelName
{
    int episode = 0;
    int level = 0;
    long objects = -1;
};

// The episode level ("level_EE_LL.xml", episode 1 or above) of the game
// folder with the most objects.
LevelName LargestLevel()
{
    const std::regex name("level_([0-9]{2})_([0-9]{2})\\.xml");
    LevelName largest;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path("content") / "levels")) {
        const std::string file = entry.path().filename().string();
        std::smatch match;
        if (!std::regex_match(file, match, name) || std::stoi(match[1]) < 1)
            continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        long objects = 0;
        for (size_t at = text.find("<object "); at != std::string::npos;
             at = text.find("<object ", at + 1))
            ++objects;
        if (objects > largest.objects)
            largest = {std::stoi(match[1]), std::stoi(match[2]), objects};
    }
    return largest;
}

HeadlessGame& Game()
{
    static HeadlessGame game;
    return game;
}

void Fail(benchmark::State& state, const std::string& why)
{
    state.SkipWithError(why.c_str());
}

void BM_StartUpToTitleMenu(benchmark::State& state)
{
    if (!std::getenv("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    HeadlessGame& game = Game();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMs();
        if (!game.Open(KALVERIN_GAME_DIR))
            return Fail(state, game.Error());
        g_application->SetMode(FirstScreen(), false);
        g_application->ResetFrameTimer();
        int frames = 0;
        while (g_application->GetCurrentMode() != &g_modeMenu && frames < 2000) {
            if (!game.Frame(kFrameStep))
                return Fail(state, "the game ended");
            ++frames;
        }
        if (g_application->GetCurrentMode() != &g_modeMenu)
            return Fail(state, "the title menu did not come");
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        state.counters["startup_ms"] = took.count() * 1e3;
        state.counters["startup_cpu_ms"] = ThreadCpuMs() - cpuStart;
        state.counters["frames"] = frames;
        state.counters["clock_ms"] = frames * kFrameStep; // the splash and fades, not waited
    }
    state.counters["peak_rss_mb"] = PeakResidentMb();
}

// Enters the level, closes its opening dialogs, starts play and clicks
// every object once, as a busy player sends the crew about.
bool StartBusyLevel(HeadlessGame& game, const LevelName& name, std::string& why)
{
    if (!game.EnterLevel(name.episode, name.level, HeadlessGame::kNormal)) {
        why = game.Error();
        return false;
    }
    for (int step = 0; step < 3 && g_modeGame.GetControls().FindTopDialog(); ++step) {
        const GUIControl* open = g_modeGame.GetControls().FindTopDialog();
        g_application->OnInput(kEventKeyDown, kKeyEscape);
        g_application->OnInput(kEventKeyUp, kKeyEscape);
        game.RunUntil([open] { return !open->IsVisible(); }, 600);
    }
    if (!game.RunUntil([] { return g_modeGame.IsInPlay(); }, 600)) {
        why = "the level never came into play";
        return false;
    }
    g_modeGame.StartLevel();
    for (size_t i = 0; i < g_level.objects.Size(); ++i) {
        const Vec2 at = g_level.objects[i].box.centre;
        g_modeGame.OnInput(kEventLeftDown, 0, at);
        g_modeGame.OnInput(kEventLeftUp, 0, at);
        game.Frame(kFrameStep);
    }
    return true;
}

void BM_LargestLevelFrame(benchmark::State& state)
{
    HeadlessGame& game = Game();
    if (!g_application)
        return Fail(state, "the game did not start");
    const LevelName name = LargestLevel();
    if (name.objects < 0)
        return Fail(state, "no episode level in the game folder");
    std::string why;
    if (!StartBusyLevel(game, name, why))
        return Fail(state, why);
    double cpu = 0.0;
    int calls = 0;
    for (auto _ : state) {
        const double start = ThreadCpuMs();
        if (!game.Frame(kFrameStep))
            return Fail(state, "the game ended");
        cpu += ThreadCpuMs() - start;
        calls = std::max(calls, g_renderer->GetPresentedDrawCallCount());
    }
    state.SetLabel("level " + std::to_string(name.episode) + "-" + std::to_string(name.level) +
                   ", " + std::to_string(name.objects) + " objects");
    state.counters["frame_cpu_ms"] = cpu / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = calls;
    state.counters["workers"] = static_cast<double>(g_level.workers.Size());
    state.counters["objects_now"] = static_cast<double>(g_level.objects.Size());
    state.counters["peak_rss_mb"] = PeakResidentMb();
    // Before the process's statics go: the shutdown still saves.
    game.Close();
}

BENCHMARK(BM_StartUpToTitleMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestLevelFrame)->Iterations(3000)->Unit(benchmark::kMillisecond);

} // namespace
