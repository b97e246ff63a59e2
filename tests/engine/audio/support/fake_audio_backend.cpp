/*
 * Simulates an audio device without making sound: buffers keep only their format and size, and
 * playback is a position that Advance moves forward. A source plays either one attached buffer or
 * a queue, in which the first processed entries are already played and may be taken off. Misuse
 * that a real device would let pass or merely make audible is counted as a fault. One mutex guards
 * the state, and the helpers DurationMs, AdvanceSource and FreeId expect their caller to hold it.
 */
#include "tests/engine/audio/support/fake_audio_backend.h"

#include <algorithm>
#include <cmath>

// Finds the lowest unused id, starting at 1 because 0 means none. With 1 and 3 taken it gives 2,
// so ids of deleted objects come back quickly and stale ids show up in tests.
template <typename Id, typename Map>
Id FakeAudioBackend::FreeId(const Map& map)
{
    Id id = 1;
    while (map.contains(id))
        ++id;
    return id;
}

bool FakeAudioBackend::Open()
{
    return m_opens;
}

void FakeAudioBackend::Close()
{
    // Only the objects go. The fault counts, the number of buffers made and the paused flag
    // survive for later checks.
    std::lock_guard lock(m_mutex);
    m_sources.clear();
    m_buffers.clear();
}

void FakeAudioBackend::PauseOutput()
{
    std::lock_guard lock(m_mutex);
    m_paused = true;
}

void FakeAudioBackend::ResumeOutput()
{
    std::lock_guard lock(m_mutex);
    m_paused = false;
}

uint32_t FakeAudioBackend::CreateBuffer()
{
    std::lock_guard lock(m_mutex);
    const auto id = FreeId<uint32_t>(m_buffers);
    m_buffers[id] = Buffer{};
    // Never counted down, so it shows repeated loading even after buffers were deleted.
    ++m_buffersCreated;
    return id;
}

bool FakeAudioBackend::FillBuffer(uint32_t buffer, int channels, int rate, const void*,
                                  size_t bytes)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_buffers.find(buffer);
    // Accepts only mono or stereo with whole 16-bit frames. For example, 6 bytes of stereo leave 2
    // over after one frame of 4 and are refused. A refused call leaves the buffer as it was.
    if (it == m_buffers.end() || (channels != 1 && channels != 2) || rate <= 0 || bytes == 0 ||
        bytes % (2 * channels))
        return false;
    it->second = Buffer{channels, rate, bytes};
    return true;
}

void FakeAudioBackend::DeleteBuffer(uint32_t buffer)
{
    std::lock_guard lock(m_mutex);
    // A buffer that is attached or queued anywhere is kept and the attempt counted, so the caller
    // must detach it first.
    for (const auto& [id, source] : m_sources) {
        if (source.buffer == buffer ||
            std::find(source.queue.begin(), source.queue.end(), buffer) != source.queue.end()) {
            ++m_faults.attachedBufferDeletes;
            return;
        }
    }
    m_buffers.erase(buffer);
}

uint32_t FakeAudioBackend::CreateSource()
{
    std::lock_guard lock(m_mutex);
    // At the limit the answer is 0, which is never a valid id.
    if (m_sources.size() >= m_sourceLimit)
        return 0;
    const auto id = FreeId<uint32_t>(m_sources);
    m_sources[id] = Source{};
    return id;
}

void FakeAudioBackend::DeleteSource(uint32_t source)
{
    std::lock_guard lock(m_mutex);
    // Its attached and queued buffers stay, but they no longer count as used and can then be
    // deleted.
    m_sources.erase(source);
}

void FakeAudioBackend::SetBuffer(uint32_t source, uint32_t buffer)
{
    std::lock_guard lock(m_mutex);
    if (const auto it = m_sources.find(source); it != m_sources.end())
        it->second.buffer = buffer;
}

void FakeAudioBackend::SetLooping(uint32_t source, bool loop)
{
    std::lock_guard lock(m_mutex);
    if (const auto it = m_sources.find(source); it != m_sources.end())
        it->second.looping = loop;
}

void FakeAudioBackend::SetGain(uint32_t source, float gain)
{
    std::lock_guard lock(m_mutex);
    if (const auto it = m_sources.find(source); it != m_sources.end())
        it->second.gain = gain;
}

void FakeAudioBackend::Play(uint32_t source)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_sources.find(source);
    if (it == m_sources.end())
        return;
    Source& s = it->second;
    // Only a stopped source starts from the beginning. A paused one goes on from its position.
    if (s.state == SourceState::Stopped) {
        // Restarting rewinds the whole queue, played buffers included.
        m_faults.staleReplays += s.processed;
        s.processed = 0;
        s.positionMs = 0.0;
    }
    s.state = SourceState::Playing;
}

void FakeAudioBackend::Stop(uint32_t source)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_sources.find(source);
    if (it == m_sources.end())
        return;
    it->second.state = SourceState::Stopped;
    // Stopping marks the whole queue as played, so that every buffer can be taken off afterwards.
    it->second.processed = static_cast<int>(it->second.queue.size());
    it->second.positionMs = 0.0;
}

void FakeAudioBackend::Pause(uint32_t source)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_sources.find(source);
    // A stopped source stays stopped, so a later check cannot mistake it for one that can be
    // resumed.
    if (it != m_sources.end() && it->second.state == SourceState::Playing)
        it->second.state = SourceState::Paused;
}

SourceState FakeAudioBackend::State(uint32_t source)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_sources.find(source);
    return it == m_sources.end() ? SourceState::Stopped : it->second.state;
}

int FakeAudioBackend::ProcessedBuffers(uint32_t source)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_sources.find(source);
    return it == m_sources.end() ? 0 : it->second.processed;
}

uint32_t FakeAudioBackend::UnqueueBuffer(uint32_t source)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_sources.find(source);
    // Only played buffers can be taken off, and 0 says that there is none.
    if (it == m_sources.end() || it->second.processed == 0)
        return 0;
    Source& s = it->second;
    // Played buffers are at the front. Removing one and lowering the count together keeps
    // processed equal to the number of played entries left.
    const uint32_t buffer = s.queue.front();
    s.queue.pop_front();
    --s.processed;
    return buffer;
}

void FakeAudioBackend::QueueBuffer(uint32_t source, uint32_t buffer)
{
    std::lock_guard lock(m_mutex);
    // Queueing does not restart a source that has run out. The caller has to call Play again.
    if (const auto it = m_sources.find(source); it != m_sources.end())
        it->second.queue.push_back(buffer);
}

// Length of a buffer of 16-bit samples: 44100 bytes of mono at 22050 Hz give 1000 ms. An unknown
// or unfilled buffer lasts 0 ms. It takes no lock, since the callers already hold the mutex, which
// cannot be locked twice.
double FakeAudioBackend::DurationMs(uint32_t buffer) const
{
    const auto it = m_buffers.find(buffer);
    if (it == m_buffers.end() || it->second.rate == 0)
        return 0.0;
    const Buffer& b = it->second;
    return 1000.0 * static_cast<double>(b.bytes) / (2.0 * b.channels * b.rate);
}

void FakeAudioBackend::AdvanceSource(Source& s, double ms)
{
    // An empty queue means that the source plays its single attached buffer, or nothing at all.
    if (s.queue.empty()) {
        const double duration = DurationMs(s.buffer);
        s.positionMs += ms;
        if (s.positionMs < duration)
            return;
        if (s.looping && duration > 0.0) {
            // Keeps the part beyond the end: a 100 ms buffer at 80 ms, moved by 50, goes on at 30.
            // The check above keeps a length of 0 out of fmod, which would give NaN.
            s.positionMs = std::fmod(s.positionMs, duration);
        } else {
            s.state = SourceState::Stopped;
            s.positionMs = 0.0;
        }
        return;
    }
    while (ms > 0.0) {
        // Time is left but the queue is used up, which is an underrun. When the time ends exactly
        // with the last buffer the loop stops first, so the source still plays and the underrun is
        // counted at the next advance.
        if (s.processed >= static_cast<int>(s.queue.size())) {
            s.state = SourceState::Stopped;
            s.positionMs = 0.0;
            ++m_faults.underruns;
            return;
        }
        // Time left over is carried into the next buffer: at 900 of 1000 ms, a step of 250 uses up
        // the last 100 and ends at 150 in the following one.
        const double left = DurationMs(s.queue[s.processed]) - s.positionMs;
        if (ms < left) {
            s.positionMs += ms;
            return;
        }
        ms -= left;
        s.positionMs = 0.0;
        ++s.processed;
    }
}

void FakeAudioBackend::Advance(double ms)
{
    std::lock_guard lock(m_mutex);
    // While the output is paused no source moves, yet each keeps its own state.
    if (m_paused)
        return;
    for (auto& [id, source] : m_sources) {
        if (source.state == SourceState::Playing)
            AdvanceSource(source, ms);
    }
}

std::map<uint32_t, FakeAudioBackend::Source> FakeAudioBackend::Sources() const
{
    std::lock_guard lock(m_mutex);
    // Returns a copy, so a test can walk through it after the lock is released. Later changes do
    // not show in it.
    return m_sources;
}

std::map<uint32_t, FakeAudioBackend::Buffer> FakeAudioBackend::Buffers() const
{
    std::lock_guard lock(m_mutex);
    return m_buffers;
}

uint32_t FakeAudioBackend::StreamingSource() const
{
    std::lock_guard lock(m_mutex);
    // A source with a queue is taken to be the music, since sound effects attach a single buffer.
    // If several have one, the lowest id wins because the map is ordered.
    for (const auto& [id, source] : m_sources) {
        if (!source.queue.empty())
            return id;
    }
    return 0;
}

std::vector<int> FakeAudioBackend::QueuedRates(uint32_t source) const
{
    std::lock_guard lock(m_mutex);
    std::vector<int> rates;
    if (const auto it = m_sources.find(source); it != m_sources.end()) {
        // The rates come in queue order, oldest first, and include played buffers not yet taken
        // off. An unknown source gives an empty list, while a queued id without a buffer makes
        // at() throw.
        for (uint32_t buffer : it->second.queue)
            rates.push_back(m_buffers.at(buffer).rate);
    }
    return rates;
}

bool FakeAudioBackend::OutputPaused() const
{
    std::lock_guard lock(m_mutex);
    return m_paused;
}

int FakeAudioBackend::BuffersCreated() const
{
    std::lock_guard lock(m_mutex);
    return m_buffersCreated;
}

FakeAudioBackend::Faults FakeAudioBackend::GetFaults() const
{
    std::lock_guard lock(m_mutex);
    return m_faults;
}
