/*
 * A fixed array of slots links handles to backend sources: Add fills the first free slot, Find
 * checks a handle against the slot's present state, and Remove empties the slot and moves its
 * generation on. Source 0 marks a free slot, so Add needs a non-zero source.
 */
#include "engine/audio/sound_slots.h"

// A handle is (generation << 16) | (slot index + 1).
SoundHandle SoundSlots::Add(uint32_t source, uint32_t buffer)
{
    for (int i = 0; i < kCapacity; ++i) {
        Slot& slot = m_slots[i];
        if (slot.source == 0) {
            slot.source = source;
            slot.buffer = buffer;
            // Index 4 at generation 2 gives (2 << 16) | 5 = 131077. The + 1 keeps the handle of
            // slot 0 at generation 0 from being 0.
            return (static_cast<SoundHandle>(slot.generation) << 16) |
                   static_cast<SoundHandle>(i + 1);
        }
    }
    return 0;
}

SoundSlots::Slot* SoundSlots::Find(SoundHandle handle)
{
    // For handle 0 the subtraction wraps to 0xFFFFFFFF, which the range check below turns away.
    const uint32_t index = (handle & 0xFFFF) - 1;
    if (index >= static_cast<uint32_t>(kCapacity))
        return nullptr;
    Slot& slot = m_slots[index];
    if (slot.source == 0 || slot.generation != (handle >> 16))
        return nullptr;
    return &slot;
}

void SoundSlots::Remove(Slot& slot)
{
    slot.source = 0;
    slot.buffer = 0;
    ++slot.generation;
}
