#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class FakeAudioBackend;

// Sounds told apart by their sample rates: each test sound is a tone of
// its own rate.
using SoundRates = std::map<int, std::string>;

// The Ogg Vorbis tone of that rate, a twentieth of a second long.
std::vector<uint8_t> ToneOfRate(int rate);
// The names of the sounds started so far on the output, in the order of
// their sources; sources of other rates are left out.
std::vector<std::string> HeardSounds(const FakeAudioBackend& backend, const SoundRates& rates);
