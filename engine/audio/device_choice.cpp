/*
 * Walks the device list by stepping over each name and its NUL until an empty name.
 */
#include "engine/audio/device_choice.h"

#include <cstring>

const char* ChooseSoundDevice(const char* deviceList)
{
    if (!deviceList)
        return nullptr;
    for (const char* name = deviceList; *name; name += std::strlen(name) + 1) {
        if (std::strstr(name, "Software"))
            return name;
    }
    return nullptr;
}
