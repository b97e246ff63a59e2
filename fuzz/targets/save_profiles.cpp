// The "Profiles" save file: the four player names and the current slot.
#include <cstddef>
#include <cstdint>

#include "engine/files/player_profiles.h"
#include "fuzz/support/fuzz_checks.h"
#include "fuzz/support/save_input.h"
#include "fuzz/support/scratch_folder.h"

// Made once, after the scratch folder has become the save folder.
static PlayerProfiles& Profiles()
{
    (void)ScratchFolder();
    static PlayerProfiles profiles(nullptr);
    return profiles;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PlayerProfiles& profiles = Profiles();
    WriteSaveInput("Profiles", data, size);
    profiles.LoadProfiles();
    const int count = profiles.CountProfiles();
    FuzzAssert(count >= 1 && count <= PlayerProfiles::kSlotCount, "at least one profile");
    const int slot = profiles.GetCurrentSlot();
    FuzzAssert(slot >= 0 && slot < PlayerProfiles::kSlotCount, "current slot in range");
    FuzzAssert(!profiles.GetCurrentName().empty(), "current slot holds a profile");
    for (int n = 0; n < count; ++n)
        FuzzAssert(!profiles.GetProfileName(n).empty(), "every counted profile has a name");
    return 0;
}
