#pragma once

// The game's entry routine: holds the single-instance lock, makes the save
// folder, the services and the window, runs the main loop and tears down.
// Returns the exit status: 0, or -1 when the first screen already asked to
// quit.
int WinMain(int argc, char** argv);
