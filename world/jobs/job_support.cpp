/*
 * Helpers that spare the job code a null check on descriptions and a negative remainder.
 */
#include "world/jobs/job_support.h"

#include "world/objects/level_object.h"
#include "world/tables/object_desc.h"

const ObjectDesc& DescriptionOf(const LevelObject& object)
{
    static const ObjectDesc none;
    return object.description ? *object.description : none;
}

int PositiveModulo(int value, int divisor)
{
    // The remainder takes the sign of value: -3 % 8 is -3, which the next line turns into 5.
    const int rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}
