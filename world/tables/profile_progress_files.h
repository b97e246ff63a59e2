#pragma once

#include <optional>
#include <string>
#include <string_view>

// A profile's own save files live in the sub-folder named slot + 1:
// "Progress" (its progress record) and "Game" (the text of its saved level).

// The current profile's slot; 0 while there are no player profiles.
int CurrentProfileSlot();
// "<slot + 1>\<file>", as "1\Progress".
std::string ProfileSaveName(int slot, const char* file);

bool WriteGameFile(std::string_view text, int slot = CurrentProfileSlot());
// The saved level's text (its terminator not counted); none when missing,
// and none for a file that does not unpack, which is set aside as damaged.
std::optional<std::string> ReadGameFile(int slot = CurrentProfileSlot());
bool HasGameFile(int slot = CurrentProfileSlot());
void DeleteGameFile(int slot = CurrentProfileSlot());
// Moves the saved level aside as "Game.sav.old"; true when none is left.
bool SetGameFileAside(int slot);
