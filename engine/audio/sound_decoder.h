#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An effect decoded completely, waiting for its buffer.
struct DecodedSound
{
    std::string key;
    std::vector<char> pcm; // 16-bit native-endian, interleaved
    int rate = 0;
    int channels = 0;
};

// The effect key of a file name: the text before ".ogg"; empty when the name
// has no ".ogg".
std::string SoundKey(std::string_view fileName);

// Decodes a whole mono or stereo Ogg Vorbis file read through the file
// system. None when the file is missing, malformed, empty, of more than two
// channels or of an implausible length. Makes no sound-device call.
std::optional<DecodedSound> DecodeSoundFile(std::string_view fileName);
