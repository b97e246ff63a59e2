#pragma once

#include <cstdint>

// The game's one random generator: a linear congruential generator with
// 15-bit results, the range the game's formulas assume. Safe to call from
// any thread; the sequence is shared.
constexpr int kRandomMax = 32767;

void SeedRandom(uint32_t seed);
// The next value, 0 to kRandomMax.
int Random();
// An integer from a to b - 1; a when b <= a. Ranges wider than
// kRandomMax + 1 only reach the first kRandomMax + 1 values.
int RandomRange(int a, int b);

// Where the values come from instead of the generator: tests script the
// game's draws with one. Values are masked to 0..kRandomMax.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual int Next() = 0;
};

// Null restores the generator. Returns the source that was set. Set it
// before the draws it is to answer; it is not guarded against a thread
// drawing meanwhile.
RandomSource* SetRandomSource(RandomSource* source);
