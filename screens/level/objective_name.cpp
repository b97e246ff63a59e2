/*
 * Looks for a display name on the object and then up to two links away, a fixed depth that ends
 * even if objects link to each other; a description without a name is passed over.
 */
#include "screens/level/objective_name.h"

#include "world/objects/level_object.h"
#include "world/tables/object_desc.h"

const std::u16string* ObjectiveName(const LevelObject& object)
{
    const LevelObject* linked = object.linkedObject;
    const LevelObject* const candidates[] = {&object, linked,
                                             linked ? linked->linkedObject : nullptr};
    for (const LevelObject* candidate : candidates) {
        if (candidate && candidate->description && candidate->description->name)
            return candidate->description->name;
    }
    return nullptr;
}
