/*
 * Turns a helper description into a level object that the caller owns; the picture comes first,
 * since without its sprite nothing else is built.
 */
#include "world/objects/helper_object.h"

#include <algorithm>

#include "world/objects/level_object.h"
#include "world/tables/helpers_desc.h"

std::unique_ptr<LevelObject> MakeHelperObject(const HelperDesc& desc)
{
    auto helper = std::make_unique<LevelObject>(desc.texture);
    if (!helper->box.sprite)
        return nullptr;
    if (desc.hasSprite) {
        helper->flags = kFlagAnimated;
        helper->animation = std::make_unique<ObjectAnimation>();
        helper->animation->columns = std::max(desc.columns, 1);
        helper->animation->rows = std::max(desc.rows, 1);
        helper->animation->frameTime = desc.frameTime;
    } else {
        helper->animTime[0] = desc.period;
    }
    // Added after the branch above, because the animated case assigns the flags outright and would
    // wipe it.
    if (desc.scale)
        helper->flags |= kFlagScaleToTarget;
    helper->box.Set({}, {desc.width * 0.5f, desc.height * 0.5f}, 0.0f);
    return helper;
}
