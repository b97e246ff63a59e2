#pragma once

#include <filesystem>

// Whether the folder holds the game's content: the folder "content" or its
// package "content.pak".
bool HasGameContent(const std::filesystem::path& folder);

// Checks the working directory once at start-up. Without content it prints
// one line on stderr naming the folder and how to start the game, and
// answers false; the program then goes on and ends as it would.
bool CheckGameContent();
