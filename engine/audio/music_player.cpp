/*
 * Streams one looping track at a time and moves between tracks by fading. The main thread's calls
 * either switch at once or start a fade; the music thread's UpdateMusic then steps the gain, makes
 * the switch when a fade-out reaches zero and refills the queue. Every switch goes through
 * SwitchTo, which closes the old track before opening the next. The private methods expect the
 * mutex to be held already.
 */
#include "engine/audio/music_player.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clock.h"

#include <utility>

namespace {

// A full fade takes 500 ms.
constexpr float kFadePerMs = 0.002f;
// Float steps do not add up exactly; a fade this close to its end is done.
constexpr float kFadeSnap = 1e-3f;

std::unique_ptr<VorbisStream> OpenTrack(std::string_view name)
{
    auto stream = std::make_unique<VorbisStream>();
    if (!stream->Open(std::string(name) + ".ogg"))
        return nullptr;
    return stream;
}

} // namespace

// m_work is scratch space for one buffer, shared by OpenMusic and Refill; the mutex keeps them
// from using it together.
MusicPlayer::MusicPlayer(AudioBackend& backend, AudioClock& clock, std::function<void()> wake)
    : m_backend(backend), m_clock(clock), m_wake(std::move(wake)), m_work(kBufferBytes)
{}

MusicPlayer::~MusicPlayer()
{
    std::lock_guard lock(m_mutex);
    CloseMusic();
}

void MusicPlayer::PlayMusic(std::string_view name)
{
    std::lock_guard lock(m_mutex);
    if (name == m_current) {
        // Asked for the track that is fading out towards another: keep it.
        m_next.clear();
        m_nextStream.reset();
        // The fade turns round from the gain it has reached: at 0.6 on the way out, it climbs
        // again from 0.6. While suspended, the fade-out must run on to silence so that the output
        // can pause.
        if (m_fadeDirection.load() < 0 && !m_suspended.load())
            StartFade(1);
        if (m_state == State::Opened) {
            m_backend.Play(m_source);
            m_state = State::Playing;
        }
        return;
    }
    // Opened before any state changes, so a failure leaves both the current and the waiting track
    // as they were.
    std::unique_ptr<VorbisStream> stream = OpenTrack(name);
    if (!stream)
        return;
    if (m_suspended.load() || (m_state == State::Playing && !FadeRunning())) {
        // While inactive the track waits for Resume; otherwise for the fade-out.
        m_next = name;
        m_nextStream = std::move(stream);
        if (!m_suspended.load())
            StartFade(-1);
        return;
    }
    // Reached when nothing plays or a fade is already running: the switch is immediate, at full
    // gain, and replaces a track that was waiting.
    m_next.clear();
    m_nextStream.reset();
    SwitchTo(std::string(name), std::move(stream), 1.0f);
}

void MusicPlayer::SetVolume(float volume)
{
    std::lock_guard lock(m_mutex);
    m_volume = volume;
    ApplyGain();
}

void MusicPlayer::Suspend()
{
    std::lock_guard lock(m_mutex);
    m_suspended = true;
    if (m_state == State::Playing && m_fadeGain > 0.0f) {
        StartFade(-1);
    } else {
        // With nothing to fade, the pause has to happen here: once suspended without a fade,
        // WantsUpdate answers false and the music thread takes no more steps.
        m_fadeDirection = 0;
        PauseOutputOnceSilent();
    }
}

void MusicPlayer::Resume()
{
    std::lock_guard lock(m_mutex);
    m_suspended = false;
    if (m_outputPaused) {
        m_backend.ResumeOutput();
        m_outputPaused = false;
    }
    if (m_nextStream) {
        // The waiting track starts at gain 0 for the fade-in. Exchanging the name empties m_next
        // as the stream moves out, so both leave together.
        SwitchTo(std::exchange(m_next, {}), std::move(m_nextStream), 0.0f);
        StartFade(1);
    } else if (m_state == State::Playing) {
        StartFade(1);
    }
}

void MusicPlayer::UpdateMusic()
{
    std::unique_lock lock(m_mutex, std::try_to_lock);
    if (!lock.owns_lock())
        return;
    if (m_state != State::Playing) {
        PauseOutputOnceSilent();
        return;
    }
    StepFade();
    // Nothing is refilled while silent. At volume zero a waiting track keeps waiting; after its
    // fade-out has ended, the first step with the volume raised switches to it.
    if (m_volume == 0.0f || m_fadeGain == 0.0f) {
        // A fade-out for deactivation never starts the waiting track.
        if (m_nextStream && m_volume != 0.0f && !m_suspended.load())
            SwitchTo(std::exchange(m_next, {}), std::move(m_nextStream), 1.0f);
        else
            PauseOutputOnceSilent();
        return;
    }
    Refill();
}

void MusicPlayer::StartFade(int direction)
{
    // The first step measures from this moment, not from the last step of an earlier fade. The
    // gain itself is left where it is.
    m_fadeTime = m_clock.NowMs();
    m_fadeDirection = direction;
    // Called with m_mutex held. This cannot deadlock with MusicThread, which releases its own
    // mutex before it calls UpdateMusic.
    if (m_wake)
        m_wake();
}

void MusicPlayer::StepFade()
{
    const int direction = m_fadeDirection.load();
    if (direction == 0)
        return;
    const int64_t now = m_clock.NowMs();
    const int64_t elapsed = now - m_fadeTime.load();
    if (elapsed <= 0)
        return;
    m_fadeTime = now;
    // The step follows the time passed, so a late step does not lengthen the fade: 50 ms of fading
    // out takes 0.002 * 50 = 0.1 off the gain.
    m_fadeGain += static_cast<float>(direction) * kFadePerMs * static_cast<float>(elapsed);
    // One millisecond moves the gain by 0.002, more than the snap of 0.001, so the first step away
    // from 0 or 1 is not mistaken for the end.
    if (m_fadeGain >= 1.0f - kFadeSnap) {
        m_fadeGain = 1.0f;
        m_fadeDirection = 0;
    } else if (m_fadeGain <= kFadeSnap) {
        m_fadeGain = 0.0f;
        m_fadeDirection = 0;
    }
    ApplyGain();
}

void MusicPlayer::ApplyGain()
{
    if (m_source)
        m_backend.SetGain(m_source, m_volume * m_fadeGain);
}

void MusicPlayer::SwitchTo(const std::string& name, std::unique_ptr<VorbisStream> stream,
                           float fadeGain)
{
    m_fadeDirection = 0;
    m_fadeGain = fadeGain;
    // Clears m_current, so `name` must not refer to that string.
    CloseMusic();
    if (OpenMusic(name, std::move(stream))) {
        m_backend.Play(m_source);
        m_state = State::Playing;
    }
}

// Expects everything closed. All buffers are filled and queued before the caller plays the source;
// on any failure CloseMusic releases what was made, with ids of 0 marking what was not.
bool MusicPlayer::OpenMusic(const std::string& name, std::unique_ptr<VorbisStream> stream)
{
    m_stream = std::move(stream);
    m_source = m_backend.CreateSource();
    bool ok = m_source != 0;
    for (uint32_t& buffer : m_buffers) {
        if (!ok)
            break;
        buffer = m_backend.CreateBuffer();
        // A track shorter than the buffers loops within the first fills.
        const size_t bytes = buffer ? m_stream->ReadLooping(m_work.data(), kBufferBytes) : 0;
        ok = bytes > 0 && m_backend.FillBuffer(buffer, m_stream->Channels(), m_stream->Rate(),
                                               m_work.data(), bytes);
        if (ok)
            m_backend.QueueBuffer(m_source, buffer);
    }
    if (!ok) {
        CloseMusic();
        return false;
    }
    ApplyGain();
    m_current = name;
    m_state = State::Opened;
    return true;
}

void MusicPlayer::CloseMusic()
{
    // The source goes first, since OpenAL does not delete a buffer that is still attached to a
    // source.
    if (m_source) {
        m_backend.Stop(m_source);
        m_backend.DeleteSource(m_source);
        m_source = 0;
    }
    for (uint32_t& buffer : m_buffers) {
        if (buffer)
            m_backend.DeleteBuffer(buffer);
        buffer = 0;
    }
    m_stream.reset();
    m_state = State::None;
    m_current.clear();
}

// At 44.1 kHz stereo a buffer lasts 44100 / 176400 = 0.25 s, so three hold 0.75 s, more than the
// 400 ms between two steps of the thread.
void MusicPlayer::Refill()
{
    // Refill before restarting: playing a source that ran dry replays its
    // old queue from the start.
    const int processed = m_backend.ProcessedBuffers(m_source);
    for (int i = 0; i < processed; ++i) {
        const uint32_t buffer = m_backend.UnqueueBuffer(m_source);
        if (!buffer)
            break;
        const size_t bytes = m_stream->ReadLooping(m_work.data(), kBufferBytes);
        if (bytes > 0 && m_backend.FillBuffer(buffer, m_stream->Channels(), m_stream->Rate(),
                                              m_work.data(), bytes))
            m_backend.QueueBuffer(m_source, buffer);
    }
    if (m_backend.State(m_source) != SourceState::Playing)
        m_backend.Play(m_source);
}

void MusicPlayer::PauseOutputOnceSilent()
{
    if (!m_suspended.load() || m_outputPaused)
        return;
    // The fade-out is still audible; a later UpdateMusic step comes back here once the gain is
    // zero.
    if (m_state == State::Playing && m_fadeGain > 0.0f)
        return;
    m_backend.PauseOutput();
    m_outputPaused = true;
}
