#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The per-user save store: one file "<save folder>/<name>.sav" per save
// name. A "\" in a name separates a sub-folder ("1\Progress" is
// "<save folder>/1/Progress.sav").

// The file's path; the folder that holds it is created when missing. Empty
// when the run has no save folder: nothing is read or written then.
std::string GetSavePath(std::string_view name);
bool SaveFileExists(std::string_view name);
// Replaces the file with the bytes through a temporary file renamed into
// place, so a failed write leaves the previous file as it was. False on
// any error, which is reported to the player (save_failure.h).
bool WriteSaveFile(std::string_view name, std::span<const uint8_t> bytes);
// The whole file; none when it cannot be read or is larger than maxSize.
std::optional<std::vector<uint8_t>> ReadSaveFile(std::string_view name, size_t maxSize);
// A missing file is no error.
void RemoveSaveFile(std::string_view name);
// Renames the file to "<file>.<suffix>" (or "<file>.<suffix>2", 3, ...: the
// first free name) and logs it. True when no file is left under the name
// (a missing file is none); false, reported, when it could not be moved.
bool MoveSaveFileAside(std::string_view name, std::string_view suffix);
