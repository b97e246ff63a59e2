#pragma once

#include <cstdint>

// Milliseconds for the music fades; tests drive their own.
class AudioClock
{
public:
    virtual ~AudioClock() = default;
    virtual int64_t NowMs() = 0;
};

// The steady system clock.
class SteadyAudioClock final : public AudioClock
{
public:
    int64_t NowMs() override;
};
