#pragma once

#include "engine/audio/vorbis_stream.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class AudioBackend;
class AudioClock;

// One music track at a time, streamed through three queued buffers, looping,
// with 500 ms fades between tracks and around deactivation. The main thread
// calls PlayMusic, SetVolume, Suspend and Resume; the music thread calls
// UpdateMusic. One mutex guards the music state; the fade direction and time
// are atomics so the thread can pace itself without it.
class MusicPlayer
{
public:
    static constexpr size_t kBufferBytes = 44100;
    static constexpr int kBufferCount = 3;

    // `wake` is called when a fade starts, so the thread's next step comes at
    // once rather than after a long sleep.
    MusicPlayer(AudioBackend& backend, AudioClock& clock, std::function<void()> wake);
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Switches to the track "<name>.ogg": the current one carries on (or
    // starts again when stopped), another fades the current one out first.
    // A file that does not open as a track changes nothing.
    void PlayMusic(std::string_view name);
    void SetVolume(float volume);
    // Fades out, then pauses the whole output; Resume restarts the output
    // and fades in, or starts the track asked for meanwhile.
    void Suspend();
    void Resume();

    // One step of the music thread: the fade, the switch at the end of a
    // fade-out, the refill. Skips its turn while the main thread holds the
    // music state.
    void UpdateMusic();
    bool FadeRunning() const { return m_fadeDirection.load() != 0; }
    // Whether the thread has work: a fade, or an active window.
    bool WantsUpdate() const { return FadeRunning() || !m_suspended.load(); }

private:
    enum class State
    {
        None,
        Opened,
        Playing
    };

    void StartFade(int direction);
    void StepFade();
    void ApplyGain();
    // The switch itself: close the current track and play `stream` as `name`.
    void SwitchTo(const std::string& name, std::unique_ptr<VorbisStream> stream, float fadeGain);
    bool OpenMusic(const std::string& name, std::unique_ptr<VorbisStream> stream);
    void CloseMusic();
    void Refill();
    void PauseOutputOnceSilent();

    AudioBackend& m_backend;
    AudioClock& m_clock;
    std::function<void()> m_wake;

    std::mutex m_mutex;
    State m_state = State::None;
    std::string m_current;
    std::string m_next; // the track to start when the fade-out ends
    std::unique_ptr<VorbisStream> m_nextStream;
    std::unique_ptr<VorbisStream> m_stream;
    uint32_t m_source = 0;
    std::array<uint32_t, kBufferCount> m_buffers{};
    std::vector<char> m_work;
    float m_volume = 1.0f;
    float m_fadeGain = 1.0f;
    bool m_outputPaused = false;

    std::atomic<int> m_fadeDirection{0}; // +1 in, -1 out
    std::atomic<int64_t> m_fadeTime{0};
    std::atomic<bool> m_suspended{false};
};
