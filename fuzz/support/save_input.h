#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Stores the input as the save file of that name in the scratch folder's
// save store; aborts when the write fails.
void WriteSaveInput(std::string_view saveName, const uint8_t* data, size_t size);
