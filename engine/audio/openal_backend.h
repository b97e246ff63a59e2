#pragma once

#include "engine/audio/audio_backend.h"

#include <AL/alc.h>

#include <memory>

// A context stops being current before it is destroyed.
struct AlcContextDestroy
{
    void operator()(ALCcontext* context) const
    {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

struct AlcDeviceClose
{
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};

// The sound output on OpenAL. The device pauses through ALC_SOFT_pause_device,
// since suspending a context does not stop playback.
class OpenAlBackend final : public AudioBackend
{
public:
    OpenAlBackend() = default;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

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
    // The context goes first: it is declared after its device.
    std::unique_ptr<ALCdevice, AlcDeviceClose> m_device;
    std::unique_ptr<ALCcontext, AlcContextDestroy> m_context;
    bool m_canPause = false;
};
