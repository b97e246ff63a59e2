// A profile's "Progress" save file.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/fuzz_checks.h"
#include "fuzz/support/save_input.h"
#include "world/tables/profile_progress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteSaveInput(ProfileSaveName(0, "Progress"), data, size);
    ProfileProgress progress;
    // Whether Load accepts the input is not asked: the ranges below must hold either way, so a
    // refused file also has to leave usable values.
    progress.Load(0);
    FuzzAssert(progress.lastEpisode >= 0 && progress.lastEpisode < ProfileProgress::kEpisodes,
               "episode in range");
    FuzzAssert(progress.lastLevel >= 0 && progress.lastLevel < ProfileProgress::kLevelsUsed,
               "level in range");
    // Goes through every stored level record, not just the episode and level last played.
    for (const auto& episode : progress.levels) {
        for (const LevelRecord& level : episode)
            FuzzAssert(level.medal >= 0 && level.medal <= ProfileProgress::kMedalGold,
                       "medal in range");
    }
    // The round trip starts from the loaded record rather than the input. Comparing bytes covers
    // everything ToBytes writes without naming each field.
    ProfileProgress copy;
    FuzzAssert(copy.FromBytes(progress.ToBytes()) && copy.ToBytes() == progress.ToBytes(),
               "a loaded record writes back as it reads");
    return 0;
}
