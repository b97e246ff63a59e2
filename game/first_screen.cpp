#include "game/first_screen.h"

#include "screens/splash/mode_splash.h"

Mode* FirstScreen()
{
    return &g_modeSplash;
}
