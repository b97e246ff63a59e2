#pragma once

// The game's entry routine: runs the whole program and returns its exit status.
int WinMain(int argc, char** argv);
