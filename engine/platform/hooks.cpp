/*
 * Answers with constants, whatever the arguments, and keeps no state.
 */
#include "engine/platform/hooks.h"

bool ReturnTrue()
{
    return true;
}

bool ReportAchievement(int, float)
{
    return false;
}
