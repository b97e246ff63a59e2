/*
 * Hands out one shared base driver, built on first use.
 */
#include "screens/level/level_driver.h"

LevelDriver& LevelDriver::None()
{
    static LevelDriver none;
    return none;
}
