#pragma once

#include <filesystem>

// The per-user save folder as the environment gives it now:
// $XDG_DATA_HOME/QVR/Kalverin, or <home>/.local/share/QVR/Kalverin when
// XDG_DATA_HOME is unset or not absolute, the home being $HOME or, when
// that is unset or not absolute, the user's home from the user database.
// Empty when no absolute folder can be found.
std::filesystem::path FindSaveFolder();

// The save folder of this run: fixed by SetUpSaveFolder at start-up (or
// found at the first call without it) and kept while the environment
// changes. Empty when there is none: then nothing is saved.
const std::filesystem::path& GetSaveFolder();

// Fixes the folder found now and creates it with its parents. False,
// leaving the run without a save folder, when none is found or it cannot
// be created.
bool SetUpSaveFolder();
