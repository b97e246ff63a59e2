#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Stores the input as the only file of the scratch folder's save store,
// under that save name; aborts when the write fails.
void WriteSaveInput(std::string_view saveName, const uint8_t* data, size_t size);
