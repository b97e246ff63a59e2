/*
 * Builds the sound system on a backend and a clock and forwards each request to the sound effects
 * or the music player. Those two exist only once the backend has opened, so the null checks before
 * forwarding turn the calls into no-ops without a device. The volumes are also stored here and can
 * be read back even then. Construction and destruction follow a fixed order, because the music
 * thread uses the player and the player uses the backend.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clock.h"
#include "engine/audio/music_player.h"
#include "engine/audio/music_thread.h"
#include "engine/audio/no_sound_message.h"
#include "engine/audio/openal_backend.h"
#include "engine/audio/sound_effects.h"
#include "engine/files/file_system.h"
#include "engine/files/player_profiles.h"

Audio* g_audio = nullptr;

// The delegated constructor has finished before this body runs, so the volumes reach players that
// already exist. A setting of 80 becomes a gain of 0.8.
Audio::Audio()
    : Audio(std::make_unique<OpenAlBackend>(), std::make_unique<SteadyAudioClock>(),
            ShowNoSoundMessage)
{
    if (g_playerProfiles) {
        const Settings& settings = g_playerProfiles->GetSettings();
        SetEffectsVolume(static_cast<float>(settings.effectsVolume) * 0.01f);
        SetMusicVolume(static_cast<float>(settings.musicVolume) * 0.01f);
    }
}

Audio::Audio(std::unique_ptr<AudioBackend> backend, std::unique_ptr<AudioClock> clock,
             const std::function<void()>& noDevice)
    : m_backend(std::move(backend)), m_clock(std::move(clock))
{
    // Set before the backend is opened, so g_audio is valid even when there is no device.
    g_audio = this;
    if (!m_backend->Open()) {
        if (noDevice)
            noDevice();
        return;
    }
    m_effects = std::make_unique<SoundEffects>(*m_backend);
    m_thread = std::make_unique<MusicThread>();
    // Player and thread need each other: the thread object is made first so that the callback can
    // point to it, and it starts only when the player exists.
    m_music = std::make_unique<MusicPlayer>(*m_backend, *m_clock,
                                            [thread = m_thread.get()] { thread->Wake(); });
    m_thread->Start(*m_music);
}

Audio::~Audio()
{
    // The thread's loop holds a reference to the player, so it is joined before the player goes.
    // The player deletes its source and buffers through the backend, which therefore closes last.
    if (m_thread)
        m_thread->Stop();
    m_music.reset();
    m_effects.reset();
    m_thread.reset();
    m_backend->Close();
    if (g_audio == this)
        g_audio = nullptr;
}

void Audio::Tick()
{
    if (m_effects)
        m_effects->Tick();
}

void Audio::Suspend()
{
    if (m_music)
        m_music->Suspend();
}

void Audio::Resume()
{
    if (m_music)
        m_music->Resume();
}

void Audio::SetEffectsVolume(float volume)
{
    m_effectsVolume = volume;
    if (m_effects)
        m_effects->SetVolume(volume);
}

void Audio::SetMusicVolume(float volume)
{
    m_musicVolume = volume;
    if (m_music)
        m_music->SetVolume(volume);
}

void Audio::LoadSound(std::string_view fileName)
{
    DecodeSound(fileName);
    FinishSoundLoad();
}

void Audio::DecodeSound(std::string_view fileName)
{
    if (m_effects)
        m_effects->Decode(fileName);
}

void Audio::FinishSoundLoad()
{
    if (m_effects)
        m_effects->FinishLoad();
}

void Audio::UnloadSound(std::string_view name)
{
    if (m_effects)
        m_effects->Unload(name);
}

SoundHandle Audio::PlaySound(std::string_view name, bool loop)
{
    return m_effects ? m_effects->Play(name, loop) : 0;
}

void Audio::StopSound(SoundHandle sound)
{
    if (m_effects)
        m_effects->Stop(sound);
}

void Audio::PauseSound(SoundHandle sound)
{
    if (m_effects)
        m_effects->Pause(sound);
}

void Audio::ResumeSound(SoundHandle sound)
{
    if (m_effects)
        m_effects->Resume(sound);
}

void Audio::PlayMusic(std::string_view name)
{
    if (m_music)
        m_music->PlayMusic(name);
}

void Audio::ListPreloadSounds(std::vector<std::string>& out)
{
    if (!g_fileSystem)
        return;
    // The folder is tested on the whole path, while only the base name is handed out.
    for (const ListedFile& file : g_fileSystem->ListFiles("sounds/", ".ogg")) {
        if (file.path.find("/vo/") == std::string::npos)
            out.push_back(file.baseName);
    }
}

Audio* CreateAudio()
{
    // The constructor stores itself in g_audio, so the pointer from new is not kept here.
    if (!g_audio)
        new Audio();
    return g_audio;
}
