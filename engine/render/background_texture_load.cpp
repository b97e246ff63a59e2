/*
 * Runs one texture load at a time on its own thread and moves it through idle, running and done.
 * The main thread starts it, may poll the state, and must call FinishBackgroundTextureLoad to hand
 * the result to the target before another load can start.
 */
#include "engine/render/background_texture_load.h"

#include <atomic>
#include <thread>

namespace {

// The state word is shared with the loader thread; everything else here is
// touched by the main thread only.
std::atomic<int> s_state{kBackgroundLoadIdle};
std::thread s_thread;
BackgroundTextureTarget* s_target = nullptr;
BackgroundTextureTarget* s_loadTarget = nullptr;

} // namespace

void SetBackgroundTextureTarget(BackgroundTextureTarget* target)
{
    s_target = target;
}

void StartBackgroundTextureLoad(const char* name)
{
    if (!name || !*name || !s_target ||
        s_state.load(std::memory_order_acquire) != kBackgroundLoadIdle)
        return;
    s_state.store(kBackgroundLoadRunning, std::memory_order_relaxed);
    s_loadTarget = s_target;
    // Target and name are captured by value, so the thread depends on neither s_target nor the
    // caller's string.
    s_thread = std::thread([target = s_loadTarget, name = std::string(name)] {
        target->BackgroundLoad(name);
        // Pairs with the acquire loads: whoever sees Done also sees what BackgroundLoad wrote.
        s_state.store(kBackgroundLoadDone, std::memory_order_release);
    });
}

void WaitForBackgroundTextureLoad()
{
    if (s_thread.joinable())
        s_thread.join();
}

void FinishBackgroundTextureLoad()
{
    if (s_state.load(std::memory_order_acquire) == kBackgroundLoadIdle)
        return;
    // Needed even when the state is Done, since assigning to a std::thread that is still joinable
    // ends the process.
    WaitForBackgroundTextureLoad();
    s_loadTarget->FinishBackgroundLoad();
    s_loadTarget = nullptr;
    s_state.store(kBackgroundLoadIdle, std::memory_order_release);
}

BackgroundLoadState GetBackgroundTextureLoadState()
{
    return static_cast<BackgroundLoadState>(s_state.load(std::memory_order_acquire));
}
