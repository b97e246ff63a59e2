/*
 * Shares one do-nothing hooks object, built on the first call.
 */
#include "world/behaviour/job_hooks.h"

JobHooks& JobHooks::None()
{
    static JobHooks none;
    return none;
}
