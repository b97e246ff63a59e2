/*
 * Builds the short display version from the build's version text on first use and hands out that
 * same string on later calls.
 */
#include "engine/platform/file_version.h"

#include <algorithm>

#include "build_config.h"

std::string ShortenFileVersion(std::string_view version)
{
    std::string shortened(version.substr(0, 7));
    std::replace(shortened.begin(), shortened.end(), ',', '.');
    return shortened;
}

const std::string& GetFileVersionString()
{
    static const std::string version = ShortenFileVersion(KALVERIN_FILE_VERSION);
    return version;
}
