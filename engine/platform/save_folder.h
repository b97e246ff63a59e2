#pragma once

#include <filesystem>

// The per-user save folder: $XDG_DATA_HOME/QVR/Kalverin, or
// ~/.local/share/QVR/Kalverin when XDG_DATA_HOME is unset or not absolute.
// Read from the environment at every call.
std::filesystem::path GetSaveFolder();

// Creates the save folder and its parents; false when that failed.
bool CreateSaveFolder();
