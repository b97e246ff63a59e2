#include "engine/platform/save_folder.h"

#include <cstdlib>
#include <system_error>

namespace {

std::filesystem::path DataHome()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/')
        return dataHome;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "") / ".local" / "share";
}

}  // namespace

std::filesystem::path GetSaveFolder()
{
    return DataHome() / "QVR" / "Kalverin";
}

bool CreateSaveFolder()
{
    std::error_code error;
    std::filesystem::create_directories(GetSaveFolder(), error);
    return !error;
}
