/*
 * Supplies the do-nothing host as a function-local static, built on the first call.
 */
#include "world/controller/level_controller_host.h"

LevelControllerHost& LevelControllerHost::None()
{
    static LevelControllerHost none;
    return none;
}
