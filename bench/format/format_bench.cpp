/*
 * Times FormatString against std::snprintf in two pairs, one of integers and one of floats, each
 * pair given the same format and arguments. One side writes to a std::string that lives across the
 * iterations, the other to a fixed stack buffer. Each result goes to DoNotOptimize, so the
 * compiler can't drop the formatting.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/text/format.h"

// The game's formatter against the C library's on the kinds of text the
// game builds: file names, table keys and level attributes.

static void BM_FormatStringIntegers(benchmark::State& state)
{
    std::string out;
    int level = 0;
    for (auto _ : state) {
        // The masks keep both numbers to two digits, so the text stays 15 characters long: level
        // 39 gives "level_07_07.xml".
        FormatString(out, "level_%02d_%02d.xml", level & 7, level & 31);
        benchmark::DoNotOptimize(out.data());
        ++level;
    }
}
BENCHMARK(BM_FormatStringIntegers);

static void BM_SnprintfIntegers(benchmark::State& state)
{
    char buffer[64];
    int level = 0;
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "level_%02d_%02d.xml", level & 7, level & 31);
        benchmark::DoNotOptimize(buffer);
        ++level;
    }
}
BENCHMARK(BM_SnprintfIntegers);

static void BM_FormatStringFloats(benchmark::State& state)
{
    std::string out;
    double x = 1.25;
    for (auto _ : state) {
        FormatString(out, "size=\"%.2f,%.2f\" ", x, x * 2.0);
        benchmark::DoNotOptimize(out.data());
        x += 0.5;
    }
}
BENCHMARK(BM_FormatStringFloats);

static void BM_SnprintfFloats(benchmark::State& state)
{
    char buffer[64];
    double x = 1.25;
    for (auto _ : state) {
        std::snprintf(buffer, sizeof buffer, "size=\"%.2f,%.2f\" ", x, x * 2.0);
        benchmark::DoNotOptimize(buffer);
        x += 0.5;
    }
}
BENCHMARK(BM_SnprintfFloats);
