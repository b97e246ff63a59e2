/*
 * An entry routine that ignores its arguments and reports success.
 */
#include "engine/platform/win_main.h"

int WinMain(int, char**)
{
    return 0;
}
