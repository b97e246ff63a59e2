/*
 * Finds the per-user save folder from the environment, falling back to the user database, and
 * keeps one result for the run. FindSaveFolder looks afresh at each call, while GetSaveFolder and
 * SetUpSaveFolder share the static path in Fixed.
 */
#include "engine/platform/save_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace {

bool IsAbsolute(const char* path)
{
    return path != nullptr && path[0] == '/';
}

std::filesystem::path UserDatabaseHome()
{
    // sysconf gives -1 when there is no fixed limit, hence the fallback size.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry = {};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || !IsAbsolute(found->pw_dir))
        return {};
    // The string lies in the local buffer; converting it to a path copies it before the buffer
    // goes.
    return found->pw_dir;
}

std::filesystem::path DataHome()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (IsAbsolute(dataHome))
        return dataHome;
    const char* home = std::getenv("HOME");
    const std::filesystem::path base =
        IsAbsolute(home) ? std::filesystem::path(home) : UserDatabaseHome();
    // Appending to an empty base would give a relative path.
    return base.empty() ? base : base / ".local" / "share";
}

std::filesystem::path& Fixed()
{
    static std::filesystem::path folder = FindSaveFolder();
    return folder;
}

} // namespace

std::filesystem::path FindSaveFolder()
{
    const std::filesystem::path dataHome = DataHome();
    return dataHome.empty() ? dataHome : dataHome / "QVR" / "Kalverin";
}

const std::filesystem::path& GetSaveFolder()
{
    return Fixed();
}

bool SetUpSaveFolder()
{
    std::filesystem::path& folder = Fixed();
    folder = FindSaveFolder();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        // Success depends on the folder being there afterwards, so one that already existed counts
        // too.
        if (std::filesystem::is_directory(folder, error))
            return true;
    }
    folder.clear();
    return false;
}
