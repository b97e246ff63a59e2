#pragma once

#include "engine/audio/audio_backend.h"

#include <deque>
#include <map>
#include <mutex>
#include <vector>

// A sound output that plays in simulated time: Advance consumes what the
// playing sources hold, as a real device would. Ids are reused lowest first,
// as freed ids are reused by real implementations.
class FakeAudioBackend final : public AudioBackend
{
public:
    struct Buffer
    {
        int channels = 0;
        int rate = 0;
        size_t bytes = 0;
    };
    struct Source
    {
        uint32_t buffer = 0;
        bool looping = false;
        float gain = 1.0f;
        SourceState state = SourceState::Stopped;
        std::deque<uint32_t> queue;
        int processed = 0;
        double positionMs = 0.0; // within the buffer playing
    };

    explicit FakeAudioBackend(bool opens = true, size_t sourceLimit = 256)
        : m_opens(opens), m_sourceLimit(sourceLimit)
    {}

    bool Open() override;
    void Close() override;
    void PauseOutput() override;
    void ResumeOutput() override;
    uint32_t CreateBuffer() override;
    bool FillBuffer(uint32_t buffer, int channels, int rate, const void* pcm,
                    size_t bytes) override;
    void DeleteBuffer(uint32_t buffer) override;
    uint32_t CreateSource() override;
    void DeleteSource(uint32_t source) override;
    void SetBuffer(uint32_t source, uint32_t buffer) override;
    void SetLooping(uint32_t source, bool loop) override;
    void SetGain(uint32_t source, float gain) override;
    void Play(uint32_t source) override;
    void Stop(uint32_t source) override;
    void Pause(uint32_t source) override;
    SourceState State(uint32_t source) override;
    int ProcessedBuffers(uint32_t source) override;
    uint32_t UnqueueBuffer(uint32_t source) override;
    void QueueBuffer(uint32_t source, uint32_t buffer) override;

    // Plays `ms` of simulated time unless the output is paused.
    void Advance(double ms);

    // Copies of the state, for checks.
    std::map<uint32_t, Source> Sources() const;
    std::map<uint32_t, Buffer> Buffers() const;
    // The source that streams through a queue (the music), or 0.
    uint32_t StreamingSource() const;
    // Sample rates of the buffers queued on a source, in queue order.
    std::vector<int> QueuedRates(uint32_t source) const;
    bool OutputPaused() const;
    int BuffersCreated() const;

    // Faults a correct caller never causes.
    struct Faults
    {
        int attachedBufferDeletes = 0; // a buffer deleted while a source uses it
        int staleReplays = 0;          // played buffers replayed by restarting a dry source
        int underruns = 0;             // a streaming source ran out of queued buffers
    };
    Faults GetFaults() const;

private:
    double DurationMs(uint32_t buffer) const;
    void AdvanceSource(Source& source, double ms);
    template <typename Id, typename Map>
    static Id FreeId(const Map& map);

    mutable std::mutex m_mutex;
    bool m_opens;
    size_t m_sourceLimit;
    bool m_paused = false;
    int m_buffersCreated = 0;
    std::map<uint32_t, Buffer> m_buffers;
    std::map<uint32_t, Source> m_sources;
    Faults m_faults;
};
