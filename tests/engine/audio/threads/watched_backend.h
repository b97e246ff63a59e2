/*
 * Declares a wrapper around the OpenAL backend and the record it shares with a test. The test
 * creates the record, passes a shared pointer to the wrapper and polls the atomic values while
 * other threads make output calls.
 */
#pragma once

#include "engine/audio/openal_backend.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// What the tests see of the OpenAL output; outlives the backend.
struct BackendWatch
{
    std::atomic<int> callsAfterClose{0};
    std::atomic<int> pauses{0};
    std::atomic<int> resumes{0};
    std::atomic<int> fills{0};
    // Zero until the first fill, which matches no track's rate.
    std::atomic<int> lastFillRate{0};
    // Effects and music both overwrite this, so read it right after starting the sound in
    // question.
    std::atomic<uint32_t> lastSource{0};
};

// OpenAL, with every call noted in a BackendWatch.
class WatchedBackend final : public AudioBackend
{
public:
    explicit WatchedBackend(std::shared_ptr<BackendWatch> watch) : m_watch(std::move(watch)) {}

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

private:
    void Note();

    std::shared_ptr<BackendWatch> m_watch;
    // Atomic because one thread may close the output while another is checking the flag in Note.
    std::atomic<bool> m_closed{false};
    OpenAlBackend m_openAl;
};
