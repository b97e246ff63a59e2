// The same frame of N quads (quad_scene.h) drawn through Renderer and through
// SDL's own renderer on the same offscreen GL, in windows of the same
// framebuffer format. Each side is timed from the first command to the end
// of the drawing (glFinish after the present), over repetitions whose order
// is shuffled between the sides; the medians give the ratio ours / SDL's in
// quads per second. Before timing, one frame of each is read back and
// compared pixel for pixel.
//
// A software GL draws on as many threads as it is given, so the ratio
// depends on the cores that are free. On a shared machine, pin the run and
// fix the driver's thread count, e.g.
//   nice -n -20 taskset -c 10-14 env LP_NUM_THREADS=5 bench_renderer
// (LP_NUM_THREADS=0 draws on the calling thread alone: the steadiest figure,
// the ratio of the whole work).

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "our_quads.h"
#include "quad_scene.h"
#include "sdl_quads.h"

namespace {

constexpr int kQuadCounts[] = {2000, 20000};
// Many short repetitions, shuffled between the sides, so that a burst of
// load on the machine moves few of them.
constexpr int kRepetitions = 101;
constexpr double kRepetitionSeconds = 0.02;
// Both sides rasterise the same triangles from the same texels, so only
// rounding may differ: at most one step each in modulation and blending.
constexpr int kChannelTolerance = 2;

OurQuads* g_ours = nullptr;
SdlQuads* g_sdl = nullptr;

// Reports, besides the whole frame, the time until everything was handed to
// GL (the rest is the driver's drawing).
template <typename Side>
void TimeFrames(benchmark::State& state, Side& side)
{
    const int quads = static_cast<int>(state.range(0));
    std::chrono::steady_clock::duration submitted{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        side.Draw(quads);
        side.Present();
        submitted += std::chrono::steady_clock::now() - start;
        FinishDrawing();
    }
    state.SetItemsProcessed(state.iterations() * quads);
    state.counters["submitted_ms"] =
        benchmark::Counter(std::chrono::duration<double, std::milli>(submitted).count() /
                           static_cast<double>(state.iterations()));
}

void BM_Ours(benchmark::State& state)
{
    TimeFrames(state, *g_ours);
}

void BM_Sdl(benchmark::State& state)
{
    TimeFrames(state, *g_sdl);
}

void QuadCounts(benchmark::internal::Benchmark* b)
{
    for (int quads : kQuadCounts)
        b->Arg(quads);
    b->Repetitions(kRepetitions)->MinTime(kRepetitionSeconds)->ReportAggregatesOnly(true);
    b->UseRealTime();
    // The CPU column counts every thread: the driver draws on threads of its
    // own, and their work is what a busy machine shares out.
    b->MeasureProcessCPUTime();
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Ours)->Apply(QuadCounts);
BENCHMARK(BM_Sdl)->Apply(QuadCounts);

struct FrameTimes
{
    double real = 0.0; // wall-clock time per frame
    double cpu = 0.0;  // CPU time of all threads per frame
};

// The console report, keeping the median frame times of each benchmark.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name + "/" + run.run_name.args] = {
                    run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    }

    std::map<std::string, FrameTimes> medians;
};

// False when the two outputs of the largest frame differ.
bool OutputsAgree()
{
    const int quads = kQuadCounts[std::size(kQuadCounts) - 1];
    g_ours->Draw(quads);
    const std::vector<uint32_t> ours = g_ours->ReadBack();
    g_ours->Present();
    g_sdl->Draw(quads);
    const std::vector<uint32_t> sdl = g_sdl->ReadBack();
    g_sdl->Present();
    const PixelComparison c = ComparePixels(ours, sdl, kChannelTolerance);
    std::printf("Output of %d quads: %d pixels drawn, %d differ by more than %d per channel "
                "(largest difference %d)\n",
                quads, c.drawn, c.differing, kChannelTolerance, c.largest);
    if (c.differing > 0)
        std::printf("First differing pixel (%d, %d): ours %08X, SDL's %08X\n", c.firstX, c.firstY,
                    ours[c.firstY * kWidth + c.firstX], sdl[c.firstY * kWidth + c.firstX]);
    return c.drawn > 0 && c.differing == 0;
}

void PrintRatios(const MedianReporter& reporter)
{
    for (int quads : kQuadCounts) {
        const auto ours = reporter.medians.find("BM_Ours/" + std::to_string(quads));
        const auto sdl = reporter.medians.find("BM_Sdl/" + std::to_string(quads));
        if (ours == reporter.medians.end() || sdl == reporter.medians.end())
            continue;
        const FrameTimes& o = ours->second;
        const FrameTimes& s = sdl->second;
        std::printf("%6d quads: ours %.3f ms, SDL's %.3f ms per frame: ratio ours / SDL's %.2f; "
                    "CPU of all threads ours %.3f ms, SDL's %.3f ms: ratio %.2f (medians)\n",
                    quads, o.real, s.real, s.real / o.real, o.cpu, s.cpu, s.cpu / o.cpu);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Shuffled repetitions put a change in the machine's load on both sides.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    g_ours = new OurQuads();
    g_sdl = new SdlQuads();
    std::printf("GL: %s; SDL's renderer: %s driver, batching on\n", GlRendererName(),
                g_sdl->DriverName());
    const bool agree = OutputsAgree();
    int status = 1;
    if (agree) {
        MedianReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        PrintRatios(reporter);
        status = 0;
    }
    delete g_sdl;
    delete g_ours;
    SDL_Quit();
    return status;
}
