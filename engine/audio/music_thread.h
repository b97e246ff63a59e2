#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

class MusicPlayer;

// The thread that keeps the music fed: a step every 10 ms while a fade runs,
// otherwise every 400 ms, and only while the window is active or a fade
// runs. Stop wakes it and joins it.
class MusicThread
{
public:
    MusicThread() = default;
    ~MusicThread();
    MusicThread(const MusicThread&) = delete;
    MusicThread& operator=(const MusicThread&) = delete;

    void Start(MusicPlayer& player);
    // Cuts the current sleep short.
    void Wake();
    void Stop();

private:
    void Run(MusicPlayer& player);

    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    bool m_woken = false;
    bool m_quit = false;
    std::thread m_thread;
};
