/*
 * Chooses the package password, letting a non-empty environment variable override the one built
 * in.
 */
#include "engine/files/package_password.h"

#include <cstdlib>

#include "build_config.h"

std::string PackagePassword()
{
    const char* override = std::getenv("KALVERIN_PACKAGE_PASSWORD");
    if (override != nullptr && *override != '\0')
        return override;
    return KALVERIN_PACKAGE_PASSWORD;
}
