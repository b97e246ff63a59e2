#pragma once

#include <string_view>

constexpr int kUserNameBufferSize = 32;

// The logged-on user's name as a terminated UTF-16 text. The buffer is left
// as it was when the name cannot be read or does not fit (32 or more units).
void GetWindowsUserName(char16_t (&buffer)[kUserNameBufferSize]);

// Stores a UTF-8 name under the same rule; false when it did not fit.
bool StoreUserName(std::string_view name, char16_t (&buffer)[kUserNameBufferSize]);
