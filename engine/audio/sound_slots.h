#pragma once

#include <array>
#include <cstdint>

// A playing effect as the game knows it: 0 is no sound. A handle names a slot
// and the slot's generation, so a handle kept after its sound was reaped
// never reaches a newer sound in the same slot.
using SoundHandle = uint32_t;

// The live effect sources, at most kCapacity at once.
class SoundSlots
{
public:
    static constexpr int kCapacity = 200;

    struct Slot
    {
        uint32_t source = 0; // 0: the slot is free
        uint32_t buffer = 0;
        uint16_t generation = 0;
    };

    // Takes a free slot for the source; 0 when all are in use.
    SoundHandle Add(uint32_t source, uint32_t buffer);
    // The live slot the handle names, or null for 0 and stale handles.
    Slot* Find(SoundHandle handle);
    // Frees the slot; its handles go stale.
    void Remove(Slot& slot);

    std::array<Slot, kCapacity>& All() { return m_slots; }

private:
    std::array<Slot, kCapacity> m_slots{};
};
