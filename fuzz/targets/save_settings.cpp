// The "Settings" save file.
#include <cstddef>
#include <cstdint>

#include "engine/files/settings.h"
#include "fuzz/support/fuzz_checks.h"
#include "fuzz/support/save_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteSaveInput("Settings", data, size);
    Settings settings;
    settings.Load();
    // Both ends are allowed, and the ranges must hold after a refused file as well as after one
    // that loads.
    FuzzAssert(settings.musicVolume >= 0 && settings.musicVolume <= 100, "music volume in range");
    FuzzAssert(settings.effectsVolume >= 0 && settings.effectsVolume <= 100,
               "effects volume in range");
    return 0;
}
