/*
 * Turns a sound file into its key and its complete PCM data, refusing an unusable name, stream or
 * length before any sample memory is allocated.
 */
#include "engine/audio/sound_decoder.h"

#include "engine/audio/vorbis_stream.h"

#include <cstdint>

namespace {

// About six minutes of 44.1 kHz stereo: far beyond any effect or voice.
constexpr int64_t kMaxDecodedBytes = 64 << 20;

} // namespace

std::string SoundKey(std::string_view fileName)
{
    const size_t dot = fileName.find(".ogg");
    return dot == std::string_view::npos ? std::string() : std::string(fileName.substr(0, dot));
}

std::optional<DecodedSound> DecodeSoundFile(std::string_view fileName)
{
    std::string key = SoundKey(fileName);
    if (key.empty())
        return std::nullopt;
    VorbisStream stream;
    if (!stream.Open(fileName))
        return std::nullopt;
    const int64_t frames = stream.TotalFrames();
    // Samples take 2 bytes, so stereo may have 67108864 / 4 = 16777216 frames. Dividing the limit,
    // not multiplying the frames, avoids overflow on a huge count.
    if (frames <= 0 || frames > kMaxDecodedBytes / (2 * stream.Channels()))
        return std::nullopt;

    DecodedSound sound;
    sound.pcm.resize(static_cast<size_t>(frames * stream.Channels() * 2));
    // Cuts the data to the bytes actually read, which may be fewer than the stated length.
    sound.pcm.resize(stream.Read(sound.pcm.data(), sound.pcm.size()));
    if (sound.pcm.empty())
        return std::nullopt;
    sound.key = std::move(key);
    sound.rate = stream.Rate();
    sound.channels = stream.Channels();
    return sound;
}
