#include <array>

#include "world/controller/level_controller.h"
#include "world/income/economy.h"
#include "world/level/level.h"
#include "world/objects/level_object.h"
#include "world/tables/object_desc.h"

namespace {

bool Yields(const LevelObject* object, int resource)
{
    return object && object->description && object->description->income[resource] > 0;
}

bool IsOpenTarget(const LevelObject& object)
{
    return object.Has(kFlagReachable) || object.Has(kFlagPulsing);
}

} // namespace

// The first match of four kinds, in this order of preference: an open
// target yielding the resource that can be paid for; any open target
// yielding it; a visible building whose follow-up would; a free resource
// standing on a building that does.
LevelObject* LevelController::FindProducerOf(int resource) const
{
    if (resource < 0 || resource >= Economy::kResources)
        return nullptr;
    std::array<LevelObject*, 4> found{};
    const ObjectList& objects = m_level.objects;
    for (size_t i = 0; i < objects.Size(); ++i) {
        LevelObject& o = objects[i];
        const bool open = IsOpenTarget(o) && Yields(&o, resource);
        const bool kinds[] = {
            open && m_economy && m_economy->CanAfford(o),
            open,
            o.Is(ObjectClass::Building) && !o.IsHidden() && o.linkedObject &&
                Yields(o.linkedObject->linkedObject, resource),
            o.Is(ObjectClass::Respawning) && !o.Has(kFlagAssigned) && o.linkedObject &&
                o.linkedObject->Is(ObjectClass::Building) && Yields(o.linkedObject, resource),
        };
        for (size_t k = 0; k < found.size(); ++k)
            if (kinds[k] && !found[k])
                found[k] = &o;
        if (found[0])
            break;
    }
    for (LevelObject* object : found)
        if (object)
            return object;
    return nullptr;
}
