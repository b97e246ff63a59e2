#pragma once

#include <thread>

// Starts a thread that runs function(argument). Thread bodies end by
// returning; the owner joins the handle before freeing what the thread uses.
std::thread StartThread(void (*function)(void*), void* argument);

// Suspends the calling thread.
void SleepMs(unsigned milliseconds);
