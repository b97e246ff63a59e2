#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Lines of a "precache.txt": each ended by CR, with every LF dropped;
// empty lines stay as empty entries and the text after the last CR is
// ignored, so a file with LF line ends only gives nothing.
std::vector<std::string> ParsePrecacheList(const char* text, size_t size);

// Appends the lines of "precache.txt" from the file system.
void ReadPrecacheList(std::vector<std::string>& out);

// The high-definition folder is used in resolution mode 0 (no "/sd") on a
// desktop more than 800 pixels high.
bool ShouldMountHdContent(int resolutionMode, int desktopHeight);

// When it should: mounts "content_hd" and loads its value table
// "resolution", whose values then win over the tables loaded later. True
// when mounted.
bool MountHdContent(int resolutionMode, int desktopHeight);
