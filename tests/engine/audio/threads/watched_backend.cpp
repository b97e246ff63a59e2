/*
 * Forwards output calls to a real OpenAL backend and records in a shared watch what the tests look
 * at. Note runs first in every method but Open and Close, so a call made once closing has begun is
 * counted and then still forwarded. The counters are atomic because the music thread and the
 * test's thread both reach them.
 */
#include "tests/engine/audio/threads/watched_backend.h"

void WatchedBackend::Note()
{
    if (m_closed.load())
        ++m_watch->callsAfterClose;
}

bool WatchedBackend::Open()
{
    return m_openAl.Open();
}

void WatchedBackend::Close()
{
    // Set before the real close, so a call from another thread while closing is under way counts
    // as late too.
    m_closed = true;
    m_openAl.Close();
}

void WatchedBackend::PauseOutput()
{
    Note();
    // Counted before the device is paused, so a test that sees the new count may be slightly ahead
    // of the device.
    ++m_watch->pauses;
    m_openAl.PauseOutput();
}

void WatchedBackend::ResumeOutput()
{
    Note();
    ++m_watch->resumes;
    m_openAl.ResumeOutput();
}

uint32_t WatchedBackend::CreateBuffer()
{
    Note();
    return m_openAl.CreateBuffer();
}

bool WatchedBackend::FillBuffer(uint32_t buffer, int channels, int rate, const void* pcm,
                                size_t bytes)
{
    Note();
    ++m_watch->fills;
    // Recorded whether or not the fill succeeds.
    m_watch->lastFillRate = rate;
    return m_openAl.FillBuffer(buffer, channels, rate, pcm, bytes);
}

void WatchedBackend::DeleteBuffer(uint32_t buffer)
{
    Note();
    m_openAl.DeleteBuffer(buffer);
}

uint32_t WatchedBackend::CreateSource()
{
    Note();
    const uint32_t source = m_openAl.CreateSource();
    m_watch->lastSource = source;
    return source;
}

void WatchedBackend::DeleteSource(uint32_t source)
{
    Note();
    m_openAl.DeleteSource(source);
}

void WatchedBackend::SetBuffer(uint32_t source, uint32_t buffer)
{
    Note();
    m_openAl.SetBuffer(source, buffer);
}

void WatchedBackend::SetLooping(uint32_t source, bool loop)
{
    Note();
    m_openAl.SetLooping(source, loop);
}

void WatchedBackend::SetGain(uint32_t source, float gain)
{
    Note();
    m_openAl.SetGain(source, gain);
}

void WatchedBackend::Play(uint32_t source)
{
    Note();
    m_openAl.Play(source);
}

void WatchedBackend::Stop(uint32_t source)
{
    Note();
    m_openAl.Stop(source);
}

void WatchedBackend::Pause(uint32_t source)
{
    Note();
    m_openAl.Pause(source);
}

SourceState WatchedBackend::State(uint32_t source)
{
    Note();
    return m_openAl.State(source);
}

int WatchedBackend::ProcessedBuffers(uint32_t source)
{
    Note();
    return m_openAl.ProcessedBuffers(source);
}

uint32_t WatchedBackend::UnqueueBuffer(uint32_t source)
{
    Note();
    return m_openAl.UnqueueBuffer(source);
}

void WatchedBackend::QueueBuffer(uint32_t source, uint32_t buffer)
{
    Note();
    m_openAl.QueueBuffer(source, buffer);
}
