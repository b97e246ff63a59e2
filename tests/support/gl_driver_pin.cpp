#include "tests/support/gl_driver_pin.h"

#include <dlfcn.h>

#include <cstdlib>
#include <string>

void PinSoftwareGlDrivers()
{
    std::string folder = KALVERIN_DRI_DRIVER_DIR;
    if (const char* configured = std::getenv("LIBGL_DRIVERS_PATH"))
        folder = configured;
    for (const char* driver : {"swrast_dri.so", "kms_swrast_dri.so"}) {
        const std::string path = folder + "/" + driver;
        // Never closed: RTLD_NODELETE keeps the driver even after Mesa's own
        // dlclose. A missing driver is simply not pinned.
        dlopen(path.c_str(), RTLD_NOW | RTLD_NODELETE);
    }
}
