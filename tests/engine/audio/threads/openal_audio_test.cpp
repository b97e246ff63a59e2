// The audio layer on OpenAL's silent device with its music thread running.
#include "engine/audio/audio.h"
#include "engine/audio/audio_clock.h"
#include "engine/audio/openal_backend.h"
#include "tests/engine/audio/support/sound_folder.h"
#include "tests/engine/audio/threads/watched_backend.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Each music track has its own rate, so the rate of the last filled buffer tells which track is
// being decoded.
constexpr int kAlpha = 22050;
constexpr int kBeta = 32000;
constexpr int kShort = 44100;

// Polls until the condition holds or five seconds have passed.
bool Eventually(const std::function<bool()>& condition)
{
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

ALint SourceState(uint32_t source)
{
    // Zero is not an OpenAL source state, so a failed query cannot pass for a playing or stopped
    // source.
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

float SourceGain(uint32_t source)
{
    // A gain is never negative, so a failed query cannot pass for silence.
    float gain = -1.0f;
    alGetSourcef(source, AL_GAIN, &gain);
    return gain;
}

class OpenAlAudioTest : public testing::Test
{
protected:
    void SetUp() override
    {
        folder.AddTone("sounds/beep.ogg", Tone(22050, 0.2));
        folder.AddTone("music/alpha.ogg", Tone(kAlpha, 3.0));
        folder.AddTone("music/beta.ogg", Tone(kBeta, 3.0, 2));
        folder.AddTone("music/short.ogg", Tone(kShort, 0.2, 2));
        folder.Mount();
        audio = std::make_unique<Audio>(std::make_unique<WatchedBackend>(watch),
                                        std::make_unique<SteadyAudioClock>(),
                                        [] { ADD_FAILURE() << "no device"; });
        ASSERT_TRUE(audio->IsOn());
    }

    // Members are destroyed in reverse order: the audio goes first, while its files and the watch
    // still exist.
    SoundFolder folder;
    std::shared_ptr<BackendWatch> watch = std::make_shared<BackendWatch>();
    std::unique_ptr<Audio> audio;
};

TEST_F(OpenAlAudioTest, EffectPlaysToItsEndAndIsReaped)
{
    audio->LoadSound("beep.ogg");
    audio->SetEffectsVolume(0.5f);
    const SoundHandle handle = audio->PlaySound("beep");
    ASSERT_NE(handle, 0u);
    // Read before another source is created, since the watch keeps just the latest id.
    const uint32_t source = watch->lastSource;
    EXPECT_EQ(SourceState(source), AL_PLAYING);
    // An effects volume of 0.5 is expected as a gain of 0.25, whereas the suspend test expects a
    // music volume of 0.5 to give 0.5.
    EXPECT_FLOAT_EQ(SourceGain(source), 0.25f);

    ASSERT_TRUE(Eventually([&] { return SourceState(source) == AL_STOPPED; }));
    // Reaching the end leaves the source in place; the tick is what deletes it, after which its id
    // is no longer valid.
    audio->Tick();
    EXPECT_FALSE(alIsSource(source));
}

TEST_F(OpenAlAudioTest, MusicSwitchesAfterTheFadeAndShortTracksKeepPlaying)
{
    audio->PlayMusic("alpha");
    // The first track must fill a buffer within PlayMusic itself, so nothing is waited for here.
    // Later tracks start only after a fade, hence the polling below.
    EXPECT_EQ(watch->lastFillRate, kAlpha);
    audio->PlayMusic("beta");
    ASSERT_TRUE(Eventually([&] { return watch->lastFillRate == kBeta; }));

    audio->PlayMusic("short");
    ASSERT_TRUE(Eventually([&] { return watch->lastFillRate == kShort; }));
    const uint32_t source = watch->lastSource;
    const int fills = watch->fills;
    // Three buffers of a quarter second each, refilled by the thread.
    for (int i = 0; i < 40; ++i) {
        std::this_thread::sleep_for(50ms);
        ASSERT_EQ(SourceState(source), AL_PLAYING) << i;
    }
    // Forty waits of 50 ms make two seconds, ten times the length of the 0.2 second track, so it
    // must have looped. At a quarter second a buffer that is about eight refills; asking for more
    // than four leaves room for slow machines.
    EXPECT_GT(watch->fills - fills, 4);
}

TEST_F(OpenAlAudioTest, SuspendPausesTheDeviceOnceSilentAndResumeRestartsIt)
{
    audio->SetMusicVolume(0.5f);
    audio->PlayMusic("alpha");
    const uint32_t source = watch->lastSource;
    audio->Suspend();
    ASSERT_TRUE(Eventually([&] { return watch->pauses == 1; }));
    EXPECT_FLOAT_EQ(SourceGain(source), 0.0f);

    audio->Resume();
    // Resume must restart the output before it returns, but the gain climbs back over time and has
    // to be polled.
    EXPECT_EQ(watch->resumes, 1);
    ASSERT_TRUE(Eventually([&] { return SourceGain(source) == 0.5f; }));
    EXPECT_EQ(SourceState(source), AL_PLAYING);
}

TEST_F(OpenAlAudioTest, MainThreadCallsRaceTheMusicThreadSafely)
{
    for (int i = 0; i < 60; ++i) {
        audio->PlayMusic(i % 2 ? "alpha" : "beta");
        audio->SetMusicVolume(i % 3 ? 1.0f : 0.0f);
        // Suspends at 5, 15 and so on, and resumes two rounds later; the last resume is at 57, so
        // the loop ends with the output running.
        if (i % 10 == 5)
            audio->Suspend();
        if (i % 10 == 7)
            audio->Resume();
        std::this_thread::sleep_for(std::chrono::milliseconds(i % 7));
    }
    audio->SetMusicVolume(1.0f);
    audio->PlayMusic("short");
    ASSERT_TRUE(Eventually([&] { return watch->lastFillRate == kShort; }));
}

TEST_F(OpenAlAudioTest, ShutdownJoinsTheThreadBeforeClosing)
{
    audio->PlayMusic("alpha");
    audio->PlayMusic("beta"); // the thread now steps every 10 ms
    std::this_thread::sleep_for(100ms);
    audio.reset();
    // The fixture shares ownership of the watch, so the count can still be read once the backend
    // is gone.
    EXPECT_EQ(watch->callsAfterClose, 0);
}

TEST(OpenAlBackendTest, ClosingTwiceIsHarmlessAndTheBackendOpensAgain)
{
    OpenAlBackend backend;
    ASSERT_TRUE(backend.Open());
    backend.Close();
    EXPECT_EQ(alcGetCurrentContext(), nullptr);
    backend.Close();
    ASSERT_TRUE(backend.Open());
    const uint32_t buffer = backend.CreateBuffer();
    EXPECT_NE(buffer, 0u) << "the new context is current";
    backend.DeleteBuffer(buffer);
}

} // namespace
