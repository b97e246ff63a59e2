/*
 * Sound files become backend buffers in two steps: Decode does the slow decoding and parks the
 * result in m_pending, then FinishLoad uploads it and enters it in m_buffers by key. Play ties a
 * new source to such a buffer and notes both in m_slots, whose handle steers the source from then
 * on. Stop leaves the slot taken; Tick frees it once the backend reports the source as stopped.
 * m_mutex covers the pending sound and the map, while the slots and the gain are unguarded and
 * belong to the main thread.
 */
#include "engine/audio/sound_effects.h"

#include "engine/audio/audio_backend.h"

namespace {

// Effects are asked for with or without their ".ogg".
std::string_view LookupKey(std::string_view name)
{
    // Without ".ogg", find gives npos and substr keeps the whole name, so "step.ogg" and "step"
    // both give "step".
    return name.substr(0, name.find(".ogg"));
}

} // namespace

SoundEffects::SoundEffects(AudioBackend& backend) : m_backend(backend) {}

SoundEffects::~SoundEffects()
{
    // Sources go before buffers, so that no buffer is deleted while a source still holds it.
    for (SoundSlots::Slot& slot : m_slots.All()) {
        if (slot.source)
            Release(slot);
    }
    for (const auto& [key, buffer] : m_buffers)
        m_backend.DeleteBuffer(buffer);
}

void SoundEffects::Decode(std::string_view fileName)
{
    const std::string key = SoundKey(fileName);
    if (key.empty())
        return;
    {
        std::lock_guard lock(m_mutex);
        if (m_buffers.contains(key))
            return;
    }
    // Decoding happens outside the lock, so Play and Unload on the main thread need not wait for
    // it.
    std::optional<DecodedSound> sound = DecodeSoundFile(fileName);
    if (!sound)
        return;
    std::lock_guard lock(m_mutex);
    m_pending = std::move(sound);
}

void SoundEffects::FinishLoad()
{
    std::optional<DecodedSound> sound;
    {
        std::lock_guard lock(m_mutex);
        // Taking the sound out under the lock leaves the upload below free to run without it.
        sound.swap(m_pending);
    }
    if (!sound)
        return;
    const uint32_t buffer = m_backend.CreateBuffer();
    if (!buffer)
        return;
    if (!m_backend.FillBuffer(buffer, sound->channels, sound->rate, sound->pcm.data(),
                              sound->pcm.size())) {
        m_backend.DeleteBuffer(buffer);
        return;
    }
    uint32_t replaced = 0;
    {
        std::lock_guard lock(m_mutex);
        // A new key gets a 0 entry here, so `replaced` stays 0 unless an older buffer was loaded
        // under it.
        uint32_t& entry = m_buffers[sound->key];
        replaced = entry;
        entry = buffer;
    }
    if (replaced)
        DeleteBuffer(replaced);
}

void SoundEffects::Unload(std::string_view name)
{
    uint32_t buffer = 0;
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_buffers.find(LookupKey(name));
        if (it == m_buffers.end())
            return;
        buffer = it->second;
        m_buffers.erase(it);
    }
    DeleteBuffer(buffer);
}

SoundHandle SoundEffects::Play(std::string_view name, bool loop)
{
    uint32_t buffer = 0;
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_buffers.find(LookupKey(name));
        if (it == m_buffers.end())
            return 0;
        buffer = it->second;
    }
    const uint32_t source = m_backend.CreateSource();
    if (!source)
        return 0;
    const SoundHandle handle = m_slots.Add(source, buffer);
    // With no free slot, nothing could reach or reap the source later, so it is deleted at once.
    if (!handle) {
        m_backend.DeleteSource(source);
        return 0;
    }
    m_backend.SetBuffer(source, buffer);
    m_backend.SetLooping(source, loop);
    m_backend.SetGain(source, m_gain);
    m_backend.Play(source);
    return handle;
}

void SoundEffects::Stop(SoundHandle handle)
{
    if (SoundSlots::Slot* slot = m_slots.Find(handle))
        m_backend.Stop(slot->source);
}

void SoundEffects::Pause(SoundHandle handle)
{
    if (SoundSlots::Slot* slot = m_slots.Find(handle))
        m_backend.Pause(slot->source);
}

void SoundEffects::Resume(SoundHandle handle)
{
    if (SoundSlots::Slot* slot = m_slots.Find(handle))
        m_backend.Play(slot->source);
}

void SoundEffects::SetVolume(float volume)
{
    // Volume 0.5 gives gain 0.25. The result is kept because Play applies it to later sources.
    m_gain = volume * volume;
    for (const SoundSlots::Slot& slot : m_slots.All()) {
        if (slot.source)
            m_backend.SetGain(slot.source, m_gain);
    }
}

void SoundEffects::Tick()
{
    for (SoundSlots::Slot& slot : m_slots.All()) {
        if (slot.source && m_backend.State(slot.source) == SourceState::Stopped)
            Release(slot);
    }
}

void SoundEffects::Release(SoundSlots::Slot& slot)
{
    // The slot must be live. Remove comes last because it zeroes slot.source, which the calls
    // before it need.
    m_backend.Stop(slot.source);
    m_backend.SetBuffer(slot.source, 0);
    m_backend.DeleteSource(slot.source);
    m_slots.Remove(slot);
}

void SoundEffects::DeleteBuffer(uint32_t buffer)
{
    // Callers take the buffer out of m_buffers first, so a later Play cannot pick it up.
    for (SoundSlots::Slot& slot : m_slots.All()) {
        if (slot.source && slot.buffer == buffer)
            Release(slot);
    }
    m_backend.DeleteBuffer(buffer);
}
