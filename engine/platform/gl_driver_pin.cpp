#include "engine/platform/gl_driver_pin.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace {

bool IsGlDriver(const char* path)
{
    const size_t length = std::strlen(path);
    constexpr char kSuffix[] = "_dri.so";
    constexpr size_t kSuffixLength = sizeof kSuffix - 1;
    return length > kSuffixLength && std::strcmp(path + length - kSuffixLength, kSuffix) == 0;
}

} // namespace

void KeepGlDriversLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // RTLD_NOLOAD only finds the loaded module; RTLD_NODELETE then
            // outlasts the driver's own dlclose. The handle is never closed.
            if (info->dlpi_name != nullptr && IsGlDriver(info->dlpi_name))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
