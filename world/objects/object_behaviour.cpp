/*
 * Supplies one shared do-nothing behaviour, built on the first call.
 */
#include "world/objects/object_behaviour.h"

ObjectBehaviour& ObjectBehaviour::None()
{
    static ObjectBehaviour none;
    return none;
}
