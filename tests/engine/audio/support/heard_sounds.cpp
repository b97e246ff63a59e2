/*
 * Builds test tones whose sample rate is their identity, then turns a backend's sources back into
 * names by looking up the rate of the buffer attached to each one.
 */
#include "tests/engine/audio/support/heard_sounds.h"

#include "tests/engine/audio/support/fake_audio_backend.h"
#include "tests/engine/audio/support/sound_folder.h"

std::vector<uint8_t> ToneOfRate(int rate)
{
    return EncodeVorbis(MakeTone(Tone(rate, 0.05)), 1, rate);
}

std::vector<std::string> HeardSounds(const FakeAudioBackend& backend, const SoundRates& rates)
{
    const auto buffers = backend.Buffers();
    std::vector<std::string> names;
    for (const auto& entry : backend.Sources()) {
        const auto buffer = buffers.find(entry.second.buffer);
        // A source whose buffer is not in the copied map has no rate to look up.
        if (buffer == buffers.end())
            continue;
        if (const auto name = rates.find(buffer->second.rate); name != rates.end())
            names.push_back(name->second);
    }
    return names;
}
