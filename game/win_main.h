#pragma once

// The game's entry routine: holds the single-instance lock, makes the save
// folder, the services and the window, runs the main loop and tears down.
// Returns the exit status: 0 after a run or when another instance holds the
// lock; 1 when the start failed (SDL, the window, the render device, the
// services or the first screen's content), after an error line in the log.
int WinMain(int argc, char** argv);
