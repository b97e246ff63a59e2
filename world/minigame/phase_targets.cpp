/*
 * Looks up the object that belongs to a phase's number by scanning the level's objects in list
 * order. The first match wins, so of two objects with the same number the later one is not found.
 */
#include "world/minigame/phase_targets.h"

#include "world/level/level.h"
#include "world/objects/level_object.h"
#include "world/tables/object_desc.h"

namespace {

constexpr int kHeroWorkerType = 1;
constexpr int kNumberedSubclass = 3;

} // namespace

LevelObject* FindFetchTarget(const Level& level, int number)
{
    for (size_t i = 0; i < level.objects.Size(); ++i) {
        LevelObject& object = level.objects[i];
        if (object.Is(ObjectClass::Respawning) && object.description &&
            object.description->work == kHeroWorkerType && object.respawn[0] == number)
            return &object;
    }
    return nullptr;
}

LevelObject* FindNumberedWaypoint(const Level& level, int number)
{
    for (size_t i = 0; i < level.objects.Size(); ++i) {
        LevelObject& object = level.objects[i];
        // The number is read from the linked target, since a waypoint's own respawn values hold
        // its waits.
        if (object.Is(ObjectClass::Waypoint) && object.subclass == kNumberedSubclass &&
            object.linkedObject && object.linkedObject->respawn[0] == number)
            return &object;
    }
    return nullptr;
}
