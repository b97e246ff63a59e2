#pragma once

#include "engine/audio/sound_decoder.h"
#include "engine/audio/sound_slots.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class AudioBackend;

// Effects decoded whole into buffers, each play on a source of its own.
// Decode may run on a loader thread; everything else runs on the main thread.
class SoundEffects
{
public:
    explicit SoundEffects(AudioBackend& backend);
    // Stops and deletes every live source and every buffer.
    ~SoundEffects();
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Decodes into the pending slot, replacing what it held; nothing for a
    // name without ".ogg" or a key already loaded.
    void Decode(std::string_view fileName);
    // Makes the buffer of the pending sound, replacing one of the same key.
    void FinishLoad();
    void Unload(std::string_view name);

    // 0 when the name is not loaded or no source is to be had.
    SoundHandle Play(std::string_view name, bool loop);
    // Stale and 0 handles do nothing.
    void Stop(SoundHandle handle);
    void Pause(SoundHandle handle);
    void Resume(SoundHandle handle);

    // Effects play at gain volume squared, those already playing included.
    void SetVolume(float volume);
    // Deletes the sources that are neither playing nor paused.
    void Tick();

private:
    void Release(SoundSlots::Slot& slot);
    // Releases every source playing the buffer, then deletes it.
    void DeleteBuffer(uint32_t buffer);

    AudioBackend& m_backend;
    float m_gain = 1.0f;
    SoundSlots m_slots;

    // Guards the pending slot and the buffer map against Decode.
    std::mutex m_mutex;
    std::optional<DecodedSound> m_pending;
    std::map<std::string, uint32_t, std::less<>> m_buffers;
};
