#pragma once

#include <cstdint>
#include <vector>

// A sine tone with short linear fades at both ends, so it starts and stops
// without a click.
struct ToneSpec
{
    double frequency = 440.0; // Hz
    double seconds = 0.5;
    int rate = 44100;
    int channels = 1;
    double amplitude = 0.5; // of full scale
    double fadeSeconds = 0.005;
};

// Interleaved 16-bit samples, the same signal on every channel.
std::vector<int16_t> MakeTone(const ToneSpec& spec);

// The samples as a complete Ogg Vorbis file (variable bit rate, quality
// -0.1 to 1.0); empty when the encoder refuses the format.
std::vector<uint8_t> EncodeVorbis(const std::vector<int16_t>& interleaved, int channels, int rate,
                                  float quality = 0.4f);
