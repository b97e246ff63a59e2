// Ogg Vorbis sound effects, decoded whole.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/audio/sound_decoder.h"
#include "engine/files/file_system.h"
#include "fuzz/support/fuzz_checks.h"
#include "fuzz/support/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FileSystem* files = CreateFileSystem();
    (void)files;
    WriteScratchFile("effect.ogg", data, size);
    // The bare name is found through the mount that WriteScratchFile made.
    const std::optional<DecodedSound> sound = DecodeSoundFile("effect.ogg");
    if (!sound)
        return 0;
    // The key is the file name without ".ogg".
    FuzzAssert(sound->key == "effect", "keyed by its file name");
    FuzzAssert(sound->channels == 1 || sound->channels == 2, "mono or stereo");
    FuzzAssert(sound->rate > 0, "a sample rate");
    // Tested separately, because an empty buffer would pass the remainder test below.
    FuzzAssert(!sound->pcm.empty(), "some samples");
    // A sample takes two bytes per channel, so a stereo frame is 4 bytes: 8 bytes pass and 6 fail.
    FuzzAssert(sound->pcm.size() % (2 * static_cast<size_t>(sound->channels)) == 0,
               "whole 16-bit frames");
    return 0;
}
