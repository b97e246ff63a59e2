#include "engine/app/app_services.h"
#include "engine/app/application.h"
#include "engine/app/clock.h"

Application::Application() : Application(EngineServices(), SystemClock()) {}

void CreateApplication()
{
    if (!g_application)
        new Application();
}

void DestroyApplication()
{
    delete g_application;
}
