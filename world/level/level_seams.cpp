/*
 * Holds one shared default screen and controller hooks object, each built on first use.
 */
#include "world/level/level_controller_hooks.h"
#include "world/level/level_screen.h"

LevelScreen& LevelScreen::None()
{
    static LevelScreen none;
    return none;
}

LevelControllerHooks& LevelControllerHooks::None()
{
    static LevelControllerHooks none;
    return none;
}
