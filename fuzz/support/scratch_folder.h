#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A private folder of this fuzzing process for the inputs that readers take
// from files: on /dev/shm when there is one, else under $TMPDIR or /tmp.
// XDG_DATA_HOME points into it, so the save store reads and writes there.
// Made at the first call, removed at exit.
const std::string& ScratchFolder();

// Writes the bytes to "<scratch folder>/<name>" and returns that path;
// aborts when the write fails, since the run would test nothing. The
// first write of a name mounts the folder on g_fileSystem (when there is
// one), so that readers find the file by its name or by the path.
std::string WriteScratchFile(std::string_view name, const uint8_t* data, size_t size);
