#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

// What the splash preload decodes on its worker thread and takes over on
// the main thread.
class PreloadTarget
{
public:
    virtual ~PreloadTarget() = default;
    // On the worker thread: decodes into memory.
    virtual void DecodeSound(const std::string& fileName) = 0;
    virtual void DecodeTexture(const std::string& name) = 0;
    // On the main thread, after the decode: makes the device object.
    virtual void FinishSound() = 0;
    virtual void FinishTexture() = 0;
};

// The sound effects and the texture manager.
PreloadTarget& EnginePreloadTarget();

// Decodes a list of files one at a time, each on a thread of its own, and
// finishes each on the main thread. A name containing ".ogg" is a sound,
// any other a texture; empty names are skipped. Everything but the worker
// body runs on the main thread.
class SplashPreloader
{
public:
    explicit SplashPreloader(PreloadTarget& target) : m_target(target) {}
    // Joins a running worker.
    ~SplashPreloader();
    SplashPreloader(const SplashPreloader&) = delete;
    SplashPreloader& operator=(const SplashPreloader&) = delete;

    void Start(std::vector<std::string> entries);
    // Once per frame: takes a finished entry over, or starts the next one.
    void Step();
    // Joins a running worker, drops its result and empties the list.
    void Clear();

    bool IsStarted() const { return m_started; }
    bool IsFinished() const { return m_finished; }
    size_t GetNextIndex() const { return m_next; }
    const std::vector<std::string>& GetEntries() const { return m_entries; }

private:
    void Run(std::string name);
    void Join();

    PreloadTarget& m_target;
    std::vector<std::string> m_entries;
    size_t m_next = 0;
    bool m_started = false;
    bool m_finished = false;
    // The handshake: running is set and cleared by the main thread; the
    // worker writes sound, then done (release) as its last step.
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_sound{false};
    std::thread m_thread;
};
