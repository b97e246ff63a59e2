// Renders a short sequence through OpenAL's wave-writer output and checks the
// music and an effect in the written file.
#include "engine/audio/audio.h"
#include "engine/audio/audio_clock.h"
#include "engine/audio/openal_backend.h"
#include "tests/engine/audio/support/sound_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Over the 0.3 second window used below, these make 90 and 450 whole cycles, so neither tone leaks
// into the measurement of the other.
constexpr double kMusicHz = 300.0;
constexpr double kChimeHz = 1500.0;

struct Wave
{
    int channels = 0;
    int rate = 0;
    std::vector<float> left; // the first channel, full scale 1
};

// Reads a little-endian number from its highest byte down: the bytes 44 AC 00 00 in hex become
// AC44, which is 44100.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + i];
    return v;
}

Wave ReadWave(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), {}};
    Wave wave;
    // Anything that is not a RIFF wave yields an empty result with zero channels, which the test's
    // assertions reject.
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
        return wave;
    int bits = 0;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        // The end is capped at the file's length, so a chunk claiming more than was written gives
        // only the samples that exist.
        const size_t end = std::min(b.size(), body + size);
        if (!std::memcmp(b.data() + at, "fmt ", 4) && size >= 16) {
            wave.channels = static_cast<int>(Le(b, body + 2, 2));
            wave.rate = static_cast<int>(Le(b, body + 4, 4));
            bits = static_cast<int>(Le(b, body + 14, 2));
        } else if (!std::memcmp(b.data() + at, "data", 4) && bits == 16 && wave.channels > 0) {
            // A frame holds one 16-bit sample per channel, so stereo steps four bytes at a time
            // and reads the first two.
            const size_t frame = 2 * static_cast<size_t>(wave.channels);
            for (size_t p = body; p + frame <= end; p += frame)
                wave.left.push_back(static_cast<int16_t>(Le(b, p, 2)) / 32768.0f);
        }
        // Chunks are padded to an even length: a body of 5 bytes is followed by one filler byte,
        // which must be skipped to land on the next header.
        at = body + size + (size & 1);
    }
    return wave;
}

// The amplitude of one frequency over [from, to) seconds.
double Amplitude(const Wave& wave, double hz, double from, double to)
{
    const auto first = static_cast<size_t>(from * wave.rate);
    const auto last = std::min(wave.left.size(), static_cast<size_t>(to * wave.rate));
    // An empty window gives zero, which also avoids dividing by zero below.
    if (last <= first)
        return 0.0;
    double re = 0.0, im = 0.0;
    const double w = 2.0 * std::numbers::pi * hz / wave.rate;
    for (size_t i = first; i < last; ++i) {
        re += wave.left[i] * std::cos(w * static_cast<double>(i));
        im += wave.left[i] * std::sin(w * static_cast<double>(i));
    }
    // Correlating with both cosine and sine makes the phase irrelevant. A tone of amplitude A over
    // n samples sums to about A times n / 2, so the factor 2 / n gives back A.
    return 2.0 * std::hypot(re, im) / static_cast<double>(last - first);
}

double Peak(const Wave& wave, double from, double to)
{
    double peak = 0.0;
    const auto last = std::min(wave.left.size(), static_cast<size_t>(to * wave.rate));
    for (auto i = static_cast<size_t>(from * wave.rate); i < last; ++i)
        peak = std::max(peak, std::fabs(static_cast<double>(wave.left[i])));
    return peak;
}

TEST(WaveOutputTest, MusicAndEffectAreHeardAndNothingWhileSuspended)
{
    SoundFolder folder;
    ToneSpec music = Tone(22050, 4.0, 1, kMusicHz);
    folder.AddTone("music/theme.ogg", music);
    folder.AddTone("sounds/chime.ogg", Tone(22050, 0.4, 1, kChimeHz));
    folder.Mount();

    const std::filesystem::path output = folder.Root() / "out.wav";
    const std::filesystem::path config = folder.Root() / "alsoft.conf";
    // The temporary stream closes at the end of this statement, so the configuration is complete
    // on disk before OpenAL reads it.
    std::ofstream(config)
        << "[general]\nsample-type = int16\nchannels = stereo\nfrequency = 44100\n"
        << "[wave]\nfile = " << output.string() << "\n";
    // Both variables must be set before the device is opened, as OpenAL Soft reads them while
    // starting up.
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);

    const auto start = std::chrono::steady_clock::now();
    {
        // The audio lives only in this block, so the output is closed before the file is read.
        Audio audio(std::make_unique<OpenAlBackend>(), std::make_unique<SteadyAudioClock>(),
                    [] { ADD_FAILURE() << "the wave writer did not open"; });
        audio.LoadSound("chime.ogg");
        audio.PlayMusic("theme");
        std::this_thread::sleep_for(600ms);
        ASSERT_NE(audio.PlaySound("chime"), 0u);
        std::this_thread::sleep_for(600ms);
        audio.Suspend();
        std::this_thread::sleep_for(900ms); // the fade-out, then the pause
        audio.PlaySound("chime");
        std::this_thread::sleep_for(600ms);
    }
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const Wave wave = ReadWave(output);
    ASSERT_EQ(wave.channels, 2);
    ASSERT_EQ(wave.rate, 44100);
    const double seconds = static_cast<double>(wave.left.size()) / wave.rate;
    // Music then music and chime, a half-second fade; nothing after the pause.
    EXPECT_GT(seconds, 1.5);
    // After Suspend the test sleeps 1.5 seconds, of which the fade takes about 0.5. Roughly one
    // second is therefore missing from the file, and 0.8 allows for timing.
    EXPECT_LT(seconds, wallSeconds - 0.8);

    EXPECT_GT(Amplitude(wave, kMusicHz, 0.2, 0.5), 0.1);
    EXPECT_LT(Amplitude(wave, kChimeHz, 0.2, 0.5), 0.01);
    double chime = 0.0;
    // The chime's exact start depends on output latency, so overlapping windows of 0.1 seconds are
    // tried and the loudest one counts.
    for (double t = 0.6; t < 1.2; t += 0.05)
        chime = std::max(chime, Amplitude(wave, kChimeHz, t, t + 0.1));
    EXPECT_GT(chime, 0.1);
    // The music faded out before the output stopped.
    EXPECT_LT(Peak(wave, seconds - 0.025, seconds), 0.25 * Peak(wave, 0.2, 0.5));
    // The first chime ends well before this window, so any trace here would come from the one
    // requested while suspended.
    EXPECT_LT(Amplitude(wave, kChimeHz, seconds - 0.3, seconds), 0.01);
}

} // namespace
