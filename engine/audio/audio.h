#pragma once

#include "engine/audio/sound_slots.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AudioBackend;
class AudioClock;
class MusicPlayer;
class MusicThread;
class SoundEffects;

// Sound effects and streamed music. When no sound device opens, the player is
// told once and every operation does nothing.
class Audio
{
public:
    // On OpenAL and the system clock, volumes from the settings.
    Audio();
    // `noDevice` is called once when the backend does not open.
    Audio(std::unique_ptr<AudioBackend> backend, std::unique_ptr<AudioClock> clock,
          const std::function<void()>& noDevice);
    // Joins the music thread before releasing what it uses.
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool IsOn() const { return m_effects != nullptr; }

    // Once per frame: deletes the effects that have ended.
    void Tick();
    // Window deactivation and activation: fade out and pause the output,
    // restart it and fade in.
    void Suspend();
    void Resume();

    void SetEffectsVolume(float volume);
    void SetMusicVolume(float volume);
    float GetEffectsVolume() const { return m_effectsVolume; }
    float GetMusicVolume() const { return m_musicVolume; }

    // Effects are keyed by the file name before ".ogg": "click.ogg" plays as
    // "click". DecodeSound may run on a loader thread; FinishSoundLoad then
    // makes its buffer on the main thread.
    void LoadSound(std::string_view fileName);
    void DecodeSound(std::string_view fileName);
    void FinishSoundLoad();
    void UnloadSound(std::string_view name);

    // 0 when the name is not loaded; stale handles and 0 do nothing.
    SoundHandle PlaySound(std::string_view name, bool loop = false);
    void StopSound(SoundHandle sound);
    void PauseSound(SoundHandle sound);
    void ResumeSound(SoundHandle sound);

    // Switches to the track "<name>.ogg" (see MusicPlayer::PlayMusic).
    void PlayMusic(std::string_view name);

    // Appends the file names of the effects to preload: every ".ogg" under
    // "sounds/" except the voice-overs under "/vo/".
    static void ListPreloadSounds(std::vector<std::string>& out);

private:
    float m_effectsVolume = 1.0f;
    float m_musicVolume = 1.0f;
    std::unique_ptr<AudioBackend> m_backend;
    std::unique_ptr<AudioClock> m_clock;
    std::unique_ptr<SoundEffects> m_effects;
    std::unique_ptr<MusicPlayer> m_music;
    std::unique_ptr<MusicThread> m_thread;
};

extern Audio* g_audio;

// Creates the audio when there is none yet; returns g_audio.
Audio* CreateAudio();
