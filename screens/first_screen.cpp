/*
 * Opens the program with the splash screen, a global the caller must not delete.
 */
#include "screens/first_screen.h"

#include "screens/mode_splash.h"

Mode* FirstScreen()
{
    return &g_modeSplash;
}
