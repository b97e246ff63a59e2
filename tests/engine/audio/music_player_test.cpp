/*
 * Tests music switching, fading, looping and suspending against a fake backend and a fake clock,
 * with no real thread or sound. The tests take the place of the music thread: Wait moves the clock
 * and the backend forward together and then calls UpdateMusic. What is playing is read back from
 * the backend, as the sample rate of the newest queued buffer and the gain of the source. Since
 * time moves only through Wait, every gain during a fade can be worked out exactly.
 */
#include "engine/audio/music_player.h"
#include "tests/engine/audio/support/fake_audio_backend.h"
#include "tests/engine/audio/support/fake_audio_clock.h"
#include "tests/engine/audio/support/sound_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Tracks are told apart by their sample rates.
constexpr int kAlpha = 22050;
constexpr int kBeta = 32000;
constexpr int kGamma = 16000;
constexpr float kVolume = 0.8f;

class MusicPlayerTest : public testing::Test
{
protected:
    // Puts the tracks in place before any test plays. Beta is the stereo one, and broken exists as
    // a file but holds no Ogg data, unlike a name that is missing altogether.
    void SetUp() override
    {
        folder.AddTone("music/alpha.ogg", Tone(kAlpha, 2.0));
        folder.AddTone("music/beta.ogg", Tone(kBeta, 2.0, 2));
        folder.AddTone("music/gamma.ogg", Tone(kGamma, 2.0));
        folder.AddTone("music/short.ogg", Tone(11025, 0.3));
        folder.AddFile("music/broken.ogg", std::vector<uint8_t>(500, 1));
        folder.Mount();
        music.SetVolume(kVolume);
    }

    // The music thread's pace while fading: a step every 10 ms.
    void Wait(MusicPlayer& player, int ms, int step = 10)
    {
        for (int t = 0; t < ms; t += step) {
            // The clock and the backend move before the update, so UpdateMusic sees the same time
            // in both. A time that is not a multiple of the step is rounded up: 25 ms runs three
            // steps of 10.
            clock.Advance(step);
            backend.Advance(step);
            player.UpdateMusic();
        }
    }
    void Wait(int ms, int step = 10) { Wait(music, ms, step); }

    // The rate of the newest buffer fed to the music, or 0 when none plays.
    int PlayingRate() const
    {
        const std::vector<int> rates = backend.QueuedRates(backend.StreamingSource());
        // Without a streaming source the list is empty, so this also covers silence before the
        // first track.
        return rates.empty() ? 0 : rates.back();
    }

    float Gain() const
    {
        const uint32_t source = backend.StreamingSource();
        // The value -1 tells a missing source apart from one that plays at gain 0.
        return source ? backend.Sources().at(source).gain : -1.0f;
    }

    void ExpectMusic(int rate, float gain) const
    {
        EXPECT_EQ(PlayingRate(), rate);
        EXPECT_NEAR(Gain(), gain, 1e-4f);
    }

    // These three come before music, which is given references to the backend and the clock.
    // Members are destroyed in reverse order, so the player goes first.
    SoundFolder folder;
    FakeAudioBackend backend;
    FakeAudioClock clock;
    // Counts calls of the callback with which the player wakes its thread.
    int wakes = 0;
    MusicPlayer music{backend, clock, [this] { ++wakes; }};
};

// One step of a sequence. A rate of 0 or a negative gain means that value is not checked, so a
// gain of 0 can still be asked for.
struct Action
{
    enum Kind
    {
        Play,
        Wait,
        Volume
    } kind;
    const char* name = "";
    int ms = 0;
    float volume = 0.0f;
    // Checked after the action when set.
    int rate = 0;
    float gain = -1.0f;
};

// This and the next two helpers fill an Action by position, so they must follow the order of its
// fields.
Action PlayTrack(const char* name, int rate = 0, float gain = -1.0f)
{
    return {Action::Play, name, 0, 0.0f, rate, gain};
}
Action WaitMs(int ms, int rate = 0, float gain = -1.0f)
{
    return {Action::Wait, "", ms, 0.0f, rate, gain};
}
Action SetVolume(float volume, int rate = 0, float gain = -1.0f)
{
    return {Action::Volume, "", 0, volume, rate, gain};
}

struct Sequence
{
    const char* what;
    std::vector<Action> actions;
};

TEST_F(MusicPlayerTest, SwitchesFadeAndWaitAsTheSequencesSay)
{
    // Fades are linear over 500 ms. From 0.8, 250 ms leave 0.4 and 490 ms leave 0.016, and at 500
    // ms the waiting track starts at full volume without a fade-in. A fade turned round goes on
    // from where it stands: 200 ms down gives a factor of 0.6, and 100 ms up from there gives 0.8.
    const Sequence sequences[] = {
        {"the same track changes nothing",
         {PlayTrack("alpha", kAlpha, kVolume), WaitMs(100), PlayTrack("alpha", kAlpha, kVolume),
          WaitMs(600, kAlpha, kVolume)}},
        {"another track fades the current one out over 500 ms",
         {PlayTrack("alpha"), PlayTrack("beta", kAlpha, kVolume),
          WaitMs(250, kAlpha, kVolume * 0.5f), WaitMs(240, kAlpha, kVolume * 0.02f),
          WaitMs(10, kBeta, kVolume), WaitMs(600, kBeta, kVolume)}},
        {"a track asked for during a fade-out plays at once and the waiting one is dropped",
         {PlayTrack("alpha"), PlayTrack("beta"), WaitMs(100, kAlpha, kVolume * 0.8f),
          PlayTrack("gamma", kGamma, kVolume), WaitMs(1000, kGamma, kVolume)}},
        {"an unknown or broken track changes nothing",
         {PlayTrack("alpha"), PlayTrack("nothere", kAlpha, kVolume),
          PlayTrack("broken", kAlpha, kVolume), WaitMs(600, kAlpha, kVolume)}},
        {"volume 0 holds the waiting track until the volume is raised",
         {PlayTrack("alpha"), SetVolume(0.0f), PlayTrack("beta"), WaitMs(1000, kAlpha, 0.0f),
          SetVolume(kVolume), WaitMs(10, kBeta, kVolume)}},
        {"the current track asked for again during its fade-out fades back in",
         {PlayTrack("alpha"), PlayTrack("beta"), WaitMs(200, kAlpha, kVolume * 0.6f),
          PlayTrack("alpha"), WaitMs(100, kAlpha, kVolume * 0.8f), WaitMs(1000, kAlpha, kVolume)}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.what);
        // Each sequence starts from fresh music over the fixture's tracks.
        MusicPlayer fresh(backend, clock, [] {});
        // The fixture's own player stays silent in this test, so the backend's only streaming
        // source is the one that belongs to fresh.
        fresh.SetVolume(kVolume);
        for (size_t i = 0; i < sequence.actions.size(); ++i) {
            // Adds the index of the action to the sequence's text when a check fails.
            SCOPED_TRACE(i);
            const Action& action = sequence.actions[i];
            switch (action.kind) {
            case Action::Play: fresh.PlayMusic(action.name); break;
            case Action::Volume: fresh.SetVolume(action.volume); break;
            case Action::Wait: Wait(fresh, action.ms); break;
            }
            if (action.rate) {
                EXPECT_EQ(PlayingRate(), action.rate);
            }
            if (action.gain >= 0.0f) {
                EXPECT_NEAR(Gain(), action.gain, 1e-4f);
            }
        }
    }
}

TEST_F(MusicPlayerTest, FadeStartWakesTheThread)
{
    // The first track has nothing to fade out, so it starts without waking the thread.
    music.PlayMusic("alpha");
    EXPECT_EQ(wakes, 0);
    music.PlayMusic("beta");
    EXPECT_EQ(wakes, 1);
    EXPECT_TRUE(music.FadeRunning());
    Wait(500);
    EXPECT_FALSE(music.FadeRunning());
}

TEST_F(MusicPlayerTest, ShortTrackLoopsSeamlesslyThroughFullBuffers)
{
    music.PlayMusic("short");
    // Each buffer holds 2 s at 11025 Hz; the thread steps every 400 ms.
    for (int i = 0; i < 50; ++i) {
        // The track lasts 0.3 s, so one buffer of 2 s has to wrap around it more than six times.
        // Fifty steps of 400 ms cover 20 s, enough to refill the buffers repeatedly.
        Wait(400, 400);
        const uint32_t source = backend.StreamingSource();
        ASSERT_NE(source, 0u);
        // Sources returns a copy, so this is a snapshot taken after the update.
        const FakeAudioBackend::Source state = backend.Sources().at(source);
        ASSERT_EQ(state.queue.size(), size_t(MusicPlayer::kBufferCount));
        for (uint32_t buffer : state.queue)
            ASSERT_EQ(backend.Buffers().at(buffer).bytes, MusicPlayer::kBufferBytes);
    }
    // An underrun would mean that the queue ran out between two updates.
    EXPECT_EQ(backend.GetFaults().underruns, 0);
}

TEST_F(MusicPlayerTest, MusicThatRanDryRestartsWithFreshBuffers)
{
    music.PlayMusic("alpha");
    // At volume 0 the queue is not refilled, which lets the music run out.
    music.SetVolume(0.0f);
    Wait(4000, 100); // three buffers of 1 s each run out
    const uint32_t source = backend.StreamingSource();
    ASSERT_EQ(backend.Sources().at(source).state, SourceState::Stopped);

    music.SetVolume(kVolume);
    Wait(10);
    EXPECT_EQ(backend.Sources().at(source).state, SourceState::Playing);
    // The spent buffers must be taken off the queue before the source is played again. Otherwise
    // the backend rewinds over them and counts stale replays.
    EXPECT_EQ(backend.Sources().at(source).processed, 0);
    EXPECT_EQ(backend.GetFaults().staleReplays, 0);
}

TEST_F(MusicPlayerTest, SuspendFadesOutThenPausesAndResumeFadesIn)
{
    music.PlayMusic("alpha");
    // Suspending starts a fade-out of 500 ms. The output is paused only when it ends, so the sound
    // is not cut off.
    music.Suspend();
    EXPECT_EQ(wakes, 1);
    Wait(250);
    ExpectMusic(kAlpha, kVolume * 0.5f);
    EXPECT_FALSE(backend.OutputPaused());
    Wait(250);
    ExpectMusic(kAlpha, 0.0f);
    EXPECT_TRUE(backend.OutputPaused());
    // With the output paused there is nothing left to step, so the player no longer asks for
    // updates.
    EXPECT_FALSE(music.WantsUpdate());

    music.Resume();
    // The output must run again before the fade-in, which starts from silence and needs 500 ms to
    // reach the full volume.
    EXPECT_FALSE(backend.OutputPaused());
    EXPECT_TRUE(music.WantsUpdate());
    Wait(250);
    ExpectMusic(kAlpha, kVolume * 0.5f);
    Wait(250);
    ExpectMusic(kAlpha, kVolume);
}

TEST_F(MusicPlayerTest, TrackAskedForWhileInactiveWaitsForResume)
{
    struct Case
    {
        const char* what;
        bool switchBeforeSuspend;
    };
    for (const Case c :
         {Case{"asked while inactive", false}, Case{"waiting when deactivated", true}}) {
        SCOPED_TRACE(c.what);
        MusicPlayer fresh(backend, clock, [] {});
        fresh.SetVolume(kVolume);
        fresh.PlayMusic("alpha");
        // Here beta is already waiting for alpha's fade-out when the suspend comes. In the other
        // case it is asked for after the suspend.
        if (c.switchBeforeSuspend)
            fresh.PlayMusic("beta");
        fresh.Suspend();
        if (!c.switchBeforeSuspend)
            fresh.PlayMusic("beta");
        // Twice the length of a fade, and beta still must not start, because the output is paused.
        Wait(fresh, 1000);
        EXPECT_EQ(PlayingRate(), kAlpha);
        EXPECT_TRUE(backend.OutputPaused());

        fresh.Resume();
        // Resume switches to beta straight away, but at gain 0, and it then fades in. A normal
        // switch would start at full volume.
        EXPECT_EQ(PlayingRate(), kBeta);
        EXPECT_NEAR(Gain(), 0.0f, 1e-4f);
        Wait(fresh, 500);
        EXPECT_NEAR(Gain(), kVolume, 1e-4f);
    }
}

TEST_F(MusicPlayerTest, SuspendWithoutMusicPausesAtOnce)
{
    // There is nothing to fade, so the pause needs no update.
    music.Suspend();
    EXPECT_TRUE(backend.OutputPaused());
    music.Resume();
    EXPECT_FALSE(backend.OutputPaused());
    music.PlayMusic("alpha");
    ExpectMusic(kAlpha, kVolume);
}

} // namespace
