#pragma once

#include <functional>
#include <string_view>

// Reads a table file: the first top-level element named `root`, and in it
// every `item` element with both a "name" and a "value" attribute, handed
// over in file order. False when the file is missing, malformed or has no
// such root.
bool ReadTableFile(std::string_view file, const char* root, const char* item,
                   const std::function<void(const char* name, const char* value)>& take);
