/*
 * Thin wrappers over std::thread and sleep_for; the caller owns the returned thread handle.
 */
#include "engine/platform/threads.h"

#include <chrono>

std::thread StartThread(void (*function)(void*), void* argument)
{
    return std::thread(function, argument);
}

void SleepMs(unsigned milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
