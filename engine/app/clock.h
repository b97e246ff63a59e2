#pragma once

#include <cstdint>

// The millisecond timer and the sleep of the main loop. Tests drive time
// through their own clock.
class Clock
{
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; wraps at 2^32.
    virtual uint32_t GetTime() = 0;
    virtual void Sleep(uint32_t milliseconds) = 0;
};

// The process-wide clock of the running game.
Clock& SystemClock();
