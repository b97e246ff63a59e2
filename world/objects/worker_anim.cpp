/*
 * Switches a worker to one of its numbered animations by copying the table record of its subclass
 * into the sprite, the sheet animation and the box.
 */
#include <algorithm>

#include "engine/render/sprite.h"
#include "world/objects/level_object.h"
#include "world/tables/anim_desc.h"

void LevelObject::SetWorkerAnim(int number)
{
    if (job)
        job->animation = number;
    const AnimDesc* record = GetWorkerAnim(subclass, number);
    if (!record)
        return;
    SetSpriteName(record->name);
    if (!animation)
        animation = std::make_unique<ObjectAnimation>();
    animation->columns = record->CellColumns();
    animation->rows = record->CellRows();
    animation->timer = 0.0f;
    animation->currentFrame = 0;
    animation->frameTime = record->frameTime;
    // A count of 0 leaves endFrame as it was; a negative one becomes 0.
    if (record->frames != 0)
        animation->endFrame = std::max(record->frames, 0);
    // With either size at 0 the box takes one cell of the sheet: a texture 256 wide in 4 columns
    // gives a half width of 32.
    if (record->width != 0 && record->height != 0)
        box.Set(box.centre, {record->width * 0.5f, record->height * 0.5f}, 0.0f);
    else if (box.sprite)
        box.Set(box.centre,
                {box.sprite->m_width / static_cast<float>(animation->columns) * 0.5f,
                 box.sprite->m_height / static_cast<float>(animation->rows) * 0.5f},
                0.0f);
}
