/*
 * Runs the music player's steps on a thread of its own, sleeping between them until time is up or
 * a signal arrives. The flags are set under the mutex and tested by the wait, so a signal sent
 * during a step is not lost.
 */
#include "engine/audio/music_thread.h"

#include "engine/audio/music_player.h"

#include <chrono>

MusicThread::~MusicThread()
{
    Stop();
}

void MusicThread::Start(MusicPlayer& player)
{
    m_thread = std::thread([this, &player] { Run(player); });
}

void MusicThread::Wake()
{
    {
        std::lock_guard lock(m_mutex);
        m_woken = true;
    }
    m_wakeUp.notify_one();
}

void MusicThread::Stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wakeUp.notify_one();
    // The destructor calls Stop again; after the first join there is nothing left to join.
    if (m_thread.joinable())
        m_thread.join();
}

void MusicThread::Run(MusicPlayer& player)
{
    using namespace std::chrono_literals;
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        // Released during the step so that Wake and Stop need not wait for it.
        lock.unlock();
        if (player.WantsUpdate())
            player.UpdateMusic();
        const auto pause = player.FadeRunning() ? 10ms : 400ms;
        lock.lock();
        m_wakeUp.wait_for(lock, pause, [this] { return m_quit || m_woken; });
        m_woken = false;
    }
}
