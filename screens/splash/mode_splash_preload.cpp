/*
 * Decodes a list of sounds and textures in the background, one entry at a time. Step starts a
 * worker for the current entry and, on a later call, joins it, finishes the result on the calling
 * thread and moves on. An entry therefore takes at least two calls, and no two workers overlap,
 * which lets them share the same flags.
 */
#include "screens/splash/mode_splash_preload.h"

#include "engine/audio/audio.h"
#include "engine/render/texture_manager.h"

namespace {

class EngineTarget final : public PreloadTarget
{
public:
    void DecodeSound(const std::string& fileName) override
    {
        if (g_audio)
            g_audio->DecodeSound(fileName);
    }
    void DecodeTexture(const std::string& name) override
    {
        if (g_textureManager)
            g_textureManager->BackgroundLoad(name);
    }
    void FinishSound() override
    {
        if (g_audio)
            g_audio->FinishSoundLoad();
    }
    void FinishTexture() override
    {
        if (g_textureManager)
            g_textureManager->FinishBackgroundLoad();
    }
};

} // namespace

PreloadTarget& EnginePreloadTarget()
{
    // Built on the first call, so a global in another file, such as the splash screen, can ask for
    // it during its own construction.
    static EngineTarget target;
    return target;
}

SplashPreloader::~SplashPreloader()
{
    // Destroying a std::thread that is still joinable would end the program.
    Join();
}

void SplashPreloader::Start(std::vector<std::string> entries)
{
    Clear();
    m_entries = std::move(entries);
    m_next = 0;
    m_finished = false;
    m_started = true;
}

void SplashPreloader::Step()
{
    if (!m_started || m_finished)
        return;
    if (!m_running.load()) {
        // A list that is empty or holds only empty names finishes here without starting a thread.
        while (m_next < m_entries.size() && m_entries[m_next].empty())
            ++m_next;
        m_finished = m_next >= m_entries.size();
        if (m_finished)
            return;
        // Cleared before the thread starts, or the previous entry's flag would make the new one
        // look finished.
        m_done.store(false);
        m_running.store(true);
        // The thread gets its own copy of the name and never reads m_entries.
        m_thread = std::thread(&SplashPreloader::Run, this, m_entries[m_next]);
    } else if (m_done.load(std::memory_order_acquire)) {
        // The worker has already set its last flag, so this join is short.
        Join();
        if (m_sound.load(std::memory_order_relaxed))
            m_target.FinishSound();
        else
            m_target.FinishTexture();
        m_running.store(false);
        ++m_next;
        m_finished = m_next >= m_entries.size();
    }
}

void SplashPreloader::Clear()
{
    Join();
    m_running.store(false);
    m_entries.clear();
    m_next = 0;
    m_started = false;
    m_finished = false;
}

void SplashPreloader::Run(std::string name)
{
    const bool sound = name.find(".ogg") != std::string::npos;
    m_sound.store(sound, std::memory_order_relaxed);
    if (sound)
        m_target.DecodeSound(name);
    else
        m_target.DecodeTexture(name);
    m_done.store(true, std::memory_order_release);
}

void SplashPreloader::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}
