/*
 * Adds a fallback entry and a range check to plain table look-ups.
 */
#include "world/objects/object_lookups.h"

#include <vector>

#include "world/tables/anim_desc.h"
#include "world/tables/sound_desc.h"

const SoundDesc* FindWorkSound(int id)
{
    const SoundDesc* sound = FindSoundDesc(id);
    return sound ? sound : FindSoundDesc(0);
}

const AnimDesc* GetBirdDesc(int index)
{
    const std::vector<AnimDesc>& birds = GetBirdAnims();
    // The pointer refers into the table's own vector, so it lasts only while that vector is
    // unchanged.
    return index >= 0 && static_cast<size_t>(index) < birds.size()
               ? &birds[static_cast<size_t>(index)]
               : nullptr;
}
