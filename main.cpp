/*
 * Passes the command line to WinMain and returns its exit status unchanged.
 */
#include "game/win_main.h"

int main(int argc, char** argv)
{
    return WinMain(argc, argv);
}
