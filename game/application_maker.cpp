/*
 * Manages the single global application; the result of new is not kept here, because deletion goes
 * through g_application.
 */
#include "game/application_maker.h"

#include "engine/app/application.h"
#include "engine/app/clock.h"
#include "game/engine_services.h"

void CreateApplication()
{
    if (!g_application)
        new Application(EngineServices(), SystemClock());
}

void DestroyApplication()
{
    delete g_application;
}
