#pragma once
// Reading a loose content file whole into memory.

#include <string>

#include "engine/files/file_system_buffer.h"

// The file's bytes; empty when it is missing, not a regular file, empty,
// too large or shrinks while being read.
FileBuffer ReadLooseFile(const std::string& path);
