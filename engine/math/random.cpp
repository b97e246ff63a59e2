/*
 * Draws come from one shared atomic state or, while a source is set, from that source, which
 * leaves the state where it was.
 */
#include "engine/math/random.h"

#include <atomic>

static std::atomic<uint32_t> s_state{1};
static std::atomic<RandomSource*> s_source{nullptr};

static uint32_t NextState(uint32_t state)
{
    return state * 214013u + 2531011u;
}

void SeedRandom(uint32_t seed)
{
    s_state.store(seed, std::memory_order_relaxed);
}

RandomSource* SetRandomSource(RandomSource* source)
{
    return s_source.exchange(source);
}

int Random()
{
    if (RandomSource* source = s_source.load())
        return source->Next() & kRandomMax;
    uint32_t state = s_state.load(std::memory_order_relaxed);
    // A failed exchange reloads `state`, so two threads never consume the same step.
    while (!s_state.compare_exchange_weak(state, NextState(state), std::memory_order_relaxed)) {}
    return static_cast<int>((NextState(state) >> 16) & 0x7FFFu);
}

int RandomRange(int a, int b)
{
    if (b <= a)
        return a;
    // 64 bits, because b - a can exceed int.
    const int64_t span = static_cast<int64_t>(b) - a;
    return static_cast<int>(a + Random() % span);
}
