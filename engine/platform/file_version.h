#pragma once

#include <string>
#include <string_view>

// The program's file version for display: the first seven characters of the
// build's "major,minor,patch,build" text with the commas turned into dots.
const std::string& GetFileVersionString();

// The shortening alone: "1,2,3,4" -> "1.2.3.4", "10,20,30,40" -> "10.20.3".
std::string ShortenFileVersion(std::string_view version);
