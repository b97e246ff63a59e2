// Ogg Vorbis music as the music thread streams it: fills to the end,
// looping fills and a rewind.
#include <cstddef>
#include <cstdint>

#include "engine/audio/vorbis_stream.h"
#include "engine/files/file_system.h"
#include "fuzz/support/fuzz_checks.h"
#include "fuzz/support/scratch_folder.h"

namespace {

constexpr size_t kFill = 16384;
// Enough fills for the seeds' whole tracks; a longer claim is cut short.
constexpr int kMaxFills = 64;

void CheckFill(size_t bytes, size_t frameBytes)
{
    FuzzAssert(bytes <= kFill, "a fill stays within its buffer");
    FuzzAssert(bytes % frameBytes == 0, "a fill holds whole frames");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FileSystem* files = CreateFileSystem();
    static char buffer[kFill];
    (void)files;
    WriteScratchFile("track.ogg", data, size);
    VorbisStream stream;
    if (!stream.Open("track.ogg"))
        return 0;
    FuzzAssert(stream.Channels() == 1 || stream.Channels() == 2, "mono or stereo");
    FuzzAssert(stream.Rate() > 0, "a sample rate");
    const size_t frameBytes = 2 * static_cast<size_t>(stream.Channels());
    (void)stream.TotalFrames();
    for (int i = 0; i < kMaxFills; ++i) {
        const size_t bytes = stream.Read(buffer, kFill);
        CheckFill(bytes, frameBytes);
        if (bytes < kFill)
            break;
    }
    for (int i = 0; i < 4; ++i)
        CheckFill(stream.ReadLooping(buffer, kFill), frameBytes);
    if (stream.Rewind())
        CheckFill(stream.Read(buffer, kFill), frameBytes);
    return 0;
}
