#pragma once

#include <cstddef>
#include <cstdint>

enum class SourceState
{
    Stopped,
    Playing,
    Paused
};

// The sound output the audio layer drives: one device with buffers and
// sources. Ids are nonzero; 0 means none or failure. Every call is safe from
// the main thread and the music thread.
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;

    // Opens the device and makes its context current; false when there is
    // no sound device.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    // Stops and restarts the whole output; sources keep their state.
    virtual void PauseOutput() = 0;
    virtual void ResumeOutput() = 0;

    virtual uint32_t CreateBuffer() = 0;
    // 16-bit native-endian PCM, one or two interleaved channels, whole
    // frames; false when the data do not fit that.
    virtual bool FillBuffer(uint32_t buffer, int channels, int rate, const void* pcm,
                            size_t bytes) = 0;
    virtual void DeleteBuffer(uint32_t buffer) = 0;

    // A source heard at the listener: relative, no rolloff, at the origin.
    virtual uint32_t CreateSource() = 0;
    virtual void DeleteSource(uint32_t source) = 0;
    virtual void SetBuffer(uint32_t source, uint32_t buffer) = 0;
    virtual void SetLooping(uint32_t source, bool loop) = 0;
    virtual void SetGain(uint32_t source, float gain) = 0;
    virtual void Play(uint32_t source) = 0;
    virtual void Stop(uint32_t source) = 0;
    virtual void Pause(uint32_t source) = 0;
    // Stopped for an id that is no source.
    virtual SourceState State(uint32_t source) = 0;

    virtual int ProcessedBuffers(uint32_t source) = 0;
    virtual uint32_t UnqueueBuffer(uint32_t source) = 0;
    virtual void QueueBuffer(uint32_t source, uint32_t buffer) = 0;
};
