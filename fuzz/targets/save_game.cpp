// A profile's "Game" save file (the saved level's text).
#include <cstddef>
#include <cstdint>

#include "engine/files/save_blob.h"
#include "fuzz/support/fuzz_checks.h"
#include "fuzz/support/save_input.h"
#include "world/tables/profile_progress_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteSaveInput(ProfileSaveName(0, "Game"), data, size);
    // Reads profile 0, the one whose save was just written. No text is a valid answer for an input
    // that is refused; the limit applies only to text that is returned.
    const auto text = ReadGameFile(0);
    FuzzAssert(!text || text->size() <= kMaxSaveSize, "text within the save limit");
    return 0;
}
