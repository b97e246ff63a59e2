/*
 * Maps the backend's calls onto OpenAL with one device and one context. Open must succeed first,
 * because the buffer and source calls act on the context it makes current. The ids are OpenAL's
 * own names. Creation detects failure by looking at the id, and the queries start from a harmless
 * default, so none of them reads the error state.
 */
#include "engine/audio/openal_backend.h"

#include "engine/audio/device_choice.h"
#include "engine/platform/log.h"

#include <AL/al.h>
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <climits>

bool OpenAlBackend::Open()
{
    // Null makes OpenAL open its default device; it stays null when devices cannot be enumerated
    // or none matches.
    const char* name = nullptr;
    if (alcIsExtensionPresent(nullptr, "ALC_ENUMERATION_EXT"))
        name = ChooseSoundDevice(alcGetString(nullptr, ALC_DEVICE_SPECIFIER));
    m_device.reset(alcOpenDevice(name));
    if (!m_device) {
        LogMissing(LogCategory::Sound, name ? name : "the default sound device",
                   "cannot be opened");
        return false;
    }
    m_context.reset(alcCreateContext(m_device.get(), nullptr));
    if (!m_context || !alcMakeContextCurrent(m_context.get())) {
        LogMissing(LogCategory::Sound, name ? name : "the default sound device",
                   "no sound context");
        // A context may have been created but not made current, so both it and the device are
        // released.
        Close();
        return false;
    }
    // Asked of the opened device, since support can differ between devices.
    m_canPause = alcIsExtensionPresent(m_device.get(), "ALC_SOFT_pause_device");
    return true;
}

void OpenAlBackend::Close()
{
    // OpenAL refuses to close a device that still has a context. Resetting empty pointers does
    // nothing, so a repeated Close is harmless.
    m_context.reset();
    m_device.reset();
}

void OpenAlBackend::PauseOutput()
{
    // The function may be called only when the device has the extension.
    if (m_canPause)
        alcDevicePauseSOFT(m_device.get());
}

void OpenAlBackend::ResumeOutput()
{
    if (m_canPause)
        alcDeviceResumeSOFT(m_device.get());
}

uint32_t OpenAlBackend::CreateBuffer()
{
    // alGenBuffers leaves the id untouched on failure; 0 is the null buffer.
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    return buffer != 0 && alIsBuffer(buffer) ? buffer : 0;
}

bool OpenAlBackend::FillBuffer(uint32_t buffer, int channels, int rate, const void* pcm,
                               size_t bytes)
{
    // The error state is shared with the other thread, so the call is
    // checked beforehand rather than through alGetError.
    if ((channels != 1 && channels != 2) || rate <= 0 || bytes == 0 || bytes > INT_MAX ||
        bytes % (2 * static_cast<size_t>(channels)) != 0 || buffer == 0 || !alIsBuffer(buffer))
        return false;
    // The size fits ALsizei and holds whole frames: a stereo frame takes 4 bytes, so 44100 bytes
    // pass as 11025 frames, while 44102 are refused. OpenAL copies the data, so the caller can
    // reuse its memory at once.
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm,
                 static_cast<ALsizei>(bytes), rate);
    return true;
}

void OpenAlBackend::DeleteBuffer(uint32_t buffer)
{
    alDeleteBuffers(1, &buffer);
}

uint32_t OpenAlBackend::CreateSource()
{
    // Past the source limit alGenSources fails and leaves the id untouched.
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0 || !alIsSource(source))
        return 0;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSource3f(source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    alSource3f(source, AL_DIRECTION, 0.0f, 0.0f, 0.0f);
    return source;
}

void OpenAlBackend::DeleteSource(uint32_t source)
{
    alDeleteSources(1, &source);
}

void OpenAlBackend::SetBuffer(uint32_t source, uint32_t buffer)
{
    // Buffer 0 detaches what the source holds.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
}

void OpenAlBackend::SetLooping(uint32_t source, bool loop)
{
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::SetGain(uint32_t source, float gain)
{
    alSourcef(source, AL_GAIN, gain);
}

void OpenAlBackend::Play(uint32_t source)
{
    alSourcePlay(source);
}

void OpenAlBackend::Stop(uint32_t source)
{
    alSourceStop(source);
}

void OpenAlBackend::Pause(uint32_t source)
{
    alSourcePause(source);
}

SourceState OpenAlBackend::State(uint32_t source)
{
    if (!alIsSource(source))
        return SourceState::Stopped;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING)
        return SourceState::Playing;
    // A source that has never been played is in OpenAL's initial state, which also counts as
    // Stopped.
    return state == AL_PAUSED ? SourceState::Paused : SourceState::Stopped;
}

int OpenAlBackend::ProcessedBuffers(uint32_t source)
{
    // Stays 0 if the query fails, so the caller then finds nothing to refill.
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    return processed;
}

uint32_t OpenAlBackend::UnqueueBuffer(uint32_t source)
{
    // Stays 0 when no buffer could be taken off the queue; MusicPlayer::Refill ends its loop on
    // that.
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    return buffer;
}

void OpenAlBackend::QueueBuffer(uint32_t source, uint32_t buffer)
{
    alSourceQueueBuffers(source, 1, &buffer);
}
