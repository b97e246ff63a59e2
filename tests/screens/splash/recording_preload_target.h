#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "screens/splash/mode_splash_preload.h"

// Logs each decode and finish, noting any decode on the main thread, any
// finish off it, and any decode that begins before the previous entry was
// finished. Decodes take `decodeTime` of real time.
class RecordingPreloadTarget final : public PreloadTarget
{
public:
    void DecodeSound(const std::string& fileName) override { Decode("sound " + fileName); }
    void DecodeTexture(const std::string& name) override { Decode("texture " + name); }
    void FinishSound() override { Finish("finish sound"); }
    void FinishTexture() override { Finish("finish texture"); }

    std::vector<std::string> Events() const
    {
        std::lock_guard lock(m_mutex);
        return m_events;
    }
    int Faults() const
    {
        std::lock_guard lock(m_mutex);
        return m_faults;
    }

    std::chrono::milliseconds decodeTime{0};

private:
    void Decode(const std::string& event)
    {
        std::this_thread::sleep_for(decodeTime);
        std::lock_guard lock(m_mutex);
        if (std::this_thread::get_id() == m_mainThread || m_decodes != m_finishes)
            ++m_faults;
        ++m_decodes;
        m_events.push_back(event);
    }

    void Finish(const std::string& event)
    {
        std::lock_guard lock(m_mutex);
        if (std::this_thread::get_id() != m_mainThread || m_finishes + 1 != m_decodes)
            ++m_faults;
        ++m_finishes;
        m_events.push_back(event);
    }

    mutable std::mutex m_mutex;
    const std::thread::id m_mainThread = std::this_thread::get_id();
    std::vector<std::string> m_events;
    int m_decodes = 0;
    int m_finishes = 0;
    int m_faults = 0;
};
