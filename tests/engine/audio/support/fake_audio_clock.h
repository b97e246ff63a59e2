#pragma once

#include "engine/audio/audio_clock.h"

#include <atomic>

// A clock that moves only when told.
class FakeAudioClock final : public AudioClock
{
public:
    int64_t NowMs() override { return m_now.load(); }
    void Advance(int64_t ms) { m_now += ms; }

private:
    std::atomic<int64_t> m_now{1000};
};
