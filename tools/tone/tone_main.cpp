// tone <out.ogg> [frequency Hz] [seconds] [channels] [rate] [amplitude 0-1]
// Writes a sine tone as an Ogg Vorbis file.
#include "tools/tone/tone_encoder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

// Exit codes: 2 for a bad command line, 1 when encoding or writing fails, 0 once the file is
// written.
int main(int argc, char** argv)
{
    if (argc < 2 || argc > 7) {
        std::fprintf(stderr,
                     "usage: tone <out.ogg> [frequency] [seconds] [channels] [rate] [amplitude]\n");
        return 2;
    }
    ToneSpec spec;
    // Arguments are positional, so giving the rate means giving the three before it. Those left
    // out keep the ToneSpec defaults.
    if (argc > 2)
        spec.frequency = std::atof(argv[2]);
    if (argc > 3)
        spec.seconds = std::atof(argv[3]);
    if (argc > 4)
        spec.channels = std::atoi(argv[4]);
    if (argc > 5)
        spec.rate = std::atoi(argv[5]);
    if (argc > 6)
        spec.amplitude = std::atof(argv[6]);
    // atof and atoi return 0 for text that is not a number, so a frequency of "abc" is caught here
    // too.
    if (spec.frequency <= 0 || spec.seconds <= 0 || spec.channels < 1 || spec.rate < 1000 ||
        spec.amplitude < 0 || spec.amplitude > 1) {
        std::fprintf(stderr, "tone: bad arguments\n");
        return 2;
    }
    const std::vector<uint8_t> bytes = EncodeVorbis(MakeTone(spec), spec.channels, spec.rate);
    if (bytes.empty()) {
        std::fprintf(stderr, "tone: the encoder refused %d channels at %d Hz\n", spec.channels,
                     spec.rate);
        return 1;
    }
    // Opened only after encoding succeeded, so a refused format leaves an existing file untouched.
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends here, since writing to a failed stream does nothing.
    if (!out) {
        std::fprintf(stderr, "tone: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
