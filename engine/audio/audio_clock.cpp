/*
 * Gives the music fades a time that never runs backwards.
 */
#include "engine/audio/audio_clock.h"

#include <chrono>

int64_t SteadyAudioClock::NowMs()
{
    using namespace std::chrono;
    // Truncates: 1.9 ms gives 1.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
