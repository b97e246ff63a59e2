/*
 * Reads the login name for the effective user id, with USER as fallback, and stores it as UTF-16
 * in a fixed buffer.
 */
#include "engine/platform/user_name.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "engine/text/utf.h"

namespace {

std::string LoginName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> scratch(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, scratch.data(), scratch.size(), &found) == 0 &&
        found != nullptr && found->pw_name != nullptr)
        return found->pw_name;
    const char* user = std::getenv("USER");
    return user != nullptr ? user : "";
}

} // namespace

bool StoreUserName(std::string_view name, char16_t (&buffer)[kUserNameBufferSize])
{
    std::u16string wide = Utf8ToWide(name);
    // The size must leave room for the terminator, so 31 units fit and 32 do not. Characters
    // outside the basic plane take two units each.
    if (wide.size() >= kUserNameBufferSize)
        return false;
    std::copy(wide.begin(), wide.end(), buffer);
    buffer[wide.size()] = u'\0';
    return true;
}

void GetWindowsUserName(char16_t (&buffer)[kUserNameBufferSize])
{
    std::string name = LoginName();
    // An empty name counts as unreadable and leaves the buffer untouched.
    if (!name.empty())
        StoreUserName(name, buffer);
}
