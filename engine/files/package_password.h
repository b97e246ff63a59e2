#pragma once
// The content packages' password: the environment variable
// KALVERIN_PACKAGE_PASSWORD when set and not empty, else the build setting.
// Never log or show it.

#include <string>

std::string PackagePassword();
