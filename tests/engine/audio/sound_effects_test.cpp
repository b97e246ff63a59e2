/*
 * Tests loading and playing short sounds against a fake backend whose time moves only when told
 * to. Decode followed by FinishLoad turns a file into a buffer stored under a key, and Play gives
 * it a source and returns a handle, or 0 when it cannot. Ended or stopped sounds keep their source
 * until Tick removes them, so the tests call Tick before they count sources. The backend's fault
 * counters show whether a buffer was deleted while a source still used it.
 */
#include "engine/audio/sound_effects.h"
#include "tests/engine/audio/support/fake_audio_backend.h"
#include "tests/engine/audio/support/sound_folder.h"

#include <gtest/gtest.h>

namespace {

class SoundEffectsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        folder.AddTone("sounds/click.ogg", Tone(22050, 0.1));
        folder.AddTone("sounds/stereo.ogg", Tone(44100, 0.1, 2));
        folder.AddTone("sounds/surround.ogg", Tone(44100, 0.1, 3));
        folder.AddTone("sounds/tone.wav", Tone(22050, 0.1));
        // The repeated byte never forms an Ogg page header, so there is no stream to open.
        folder.AddFile("sounds/corrupt.ogg", std::vector<uint8_t>(3000, 0x5A));
        // Starts as a valid stream but is cut to 60 bytes, before any audio data, so it fails
        // later than the corrupt file does.
        std::vector<uint8_t> truncated = EncodeVorbis(MakeTone(Tone(22050, 0.1)), 1, 22050);
        truncated.resize(60);
        folder.AddFile("sounds/truncated.ogg", truncated);
        folder.Mount();
    }

    SoundFolder folder;
    FakeAudioBackend backend;
    // Declared after the backend it refers to, so it is destroyed first.
    SoundEffects effects{backend};
};

// The file is the name given to Decode and the key the name given to Play, which drops .ogg but
// keeps other extensions.
struct DecodeCase
{
    const char* file;
    const char* key;
    int channels; // of the buffer made; 0: nothing is loaded
};

TEST_F(SoundEffectsTest, DecodesMonoAndStereoAndRefusesEverythingElse)
{
    const DecodeCase cases[] = {
        {"click.ogg", "click", 1},         {"stereo.ogg", "stereo", 2},
        {"surround.ogg", "surround", 0},   {"corrupt.ogg", "corrupt", 0},
        {"truncated.ogg", "truncated", 0}, {"missing.ogg", "missing", 0},
        {"tone.wav", "tone.wav", 0},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.file);
        // The cases share one SoundEffects object and its buffers add up, so each case compares
        // with the count before it.
        const auto before = backend.Buffers().size();
        effects.Decode(c.file);
        effects.FinishLoad();
        const auto buffers = backend.Buffers();
        ASSERT_EQ(buffers.size(), before + (c.channels ? 1 : 0));
        const SoundHandle handle = effects.Play(c.key, false);
        if (c.channels == 0) {
            EXPECT_EQ(handle, 0u);
            continue;
        }
        ASSERT_NE(handle, 0u);
        // The backend hands out the lowest free id and no buffer is deleted here, so the highest
        // id is the newest buffer.
        const FakeAudioBackend::Buffer& made = buffers.rbegin()->second;
        EXPECT_EQ(made.channels, c.channels);
        EXPECT_GT(made.bytes, 0u);
        // Samples take 2 bytes, so the size must be a whole number of frames: 2 bytes for mono, 4
        // for stereo.
        EXPECT_EQ(made.bytes % (2 * c.channels), 0u);
    }
}

TEST_F(SoundEffectsTest, LoadedKeyIsNotDecodedAgainAndPlaysWithOrWithoutExtension)
{
    effects.Decode("click.ogg");
    effects.FinishLoad();
    effects.Decode("click.ogg");
    effects.FinishLoad();
    // This counts buffers ever made, so it would also reveal one that was made again and then
    // deleted.
    EXPECT_EQ(backend.BuffersCreated(), 1);
    EXPECT_NE(effects.Play("click", false), 0u);
    EXPECT_NE(effects.Play("click.ogg", false), 0u);
}

TEST_F(SoundEffectsTest, GainIsVolumeSquaredAndFollowsVolumeChanges)
{
    effects.Decode("click.ogg");
    effects.FinishLoad();
    effects.SetVolume(0.5f);
    effects.Play("click", true);
    effects.Play("click", false);
    // 0.5 squared is 0.25, for looping and single sounds alike. The change to 0.8 below must reach
    // sounds already playing, giving 0.64.
    for (const auto& [id, source] : backend.Sources())
        EXPECT_FLOAT_EQ(source.gain, 0.25f);
    effects.SetVolume(0.8f);
    // Makes sure that the loop below really looks at both sounds.
    ASSERT_EQ(backend.Sources().size(), 2u);
    for (const auto& [id, source] : backend.Sources())
        EXPECT_FLOAT_EQ(source.gain, 0.64f);
}

TEST_F(SoundEffectsTest, TickReapsEndedSoundsAndKeepsLoopingAndPausedOnes)
{
    effects.Decode("click.ogg");
    effects.FinishLoad();
    const SoundHandle once = effects.Play("click", false);
    const SoundHandle looping = effects.Play("click", true);
    const SoundHandle paused = effects.Play("click", false);
    effects.Pause(paused);
    ASSERT_NE(once, 0u);

    // Half of the 100 ms effect has played, so Tick finds nothing to remove.
    backend.Advance(50.0);
    effects.Tick();
    EXPECT_EQ(backend.Sources().size(), 3u);

    backend.Advance(100.0); // past the 100 ms effect
    effects.Tick();
    auto sources = backend.Sources();
    // After 150 ms the single sound has ended and is gone. The looping one wrapped round, and the
    // paused one did not move.
    ASSERT_EQ(sources.size(), 2u);
    for (const auto& [id, source] : sources)
        EXPECT_NE(source.state, SourceState::Stopped);

    // Stop only stops the source. It is still counted until the next Tick, which removes it.
    effects.Stop(looping);
    EXPECT_EQ(backend.Sources().size(), 2u);
    effects.Tick();
    sources = backend.Sources();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources.begin()->second.state, SourceState::Paused);

    effects.Resume(paused);
    EXPECT_EQ(backend.Sources().begin()->second.state, SourceState::Playing);
    // Removing ended sounds must leave the shared buffer alone, since other sounds still play from
    // it.
    EXPECT_EQ(backend.GetFaults().attachedBufferDeletes, 0);
}

TEST_F(SoundEffectsTest, StaleAndZeroHandlesReachNoSound)
{
    effects.Decode("click.ogg");
    effects.FinishLoad();
    EXPECT_EQ(effects.Play("never", false), 0u);

    const SoundHandle old = effects.Play("click", false);
    // Twice the effect's length, so the sound has ended and Tick frees everything it held.
    backend.Advance(200.0);
    effects.Tick();
    ASSERT_TRUE(backend.Sources().empty());

    // The new sound gets the freed slot and the freed source id.
    const SoundHandle current = effects.Play("click", true);
    ASSERT_NE(current, 0u);
    // The slot and the source id are used again, so the handle has to differ in some other way or
    // the old one would reach the new sound.
    EXPECT_NE(current, old);
    for (SoundHandle stale : {old, SoundHandle(0)}) {
        effects.Stop(stale);
        effects.Pause(stale);
        effects.Tick();
    }
    // Had a stale handle got through, the new sound would now be paused or removed.
    const auto sources = backend.Sources();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources.begin()->second.state, SourceState::Playing);
}

TEST_F(SoundEffectsTest, UnloadDetachesTheBufferFromPlayingSoundsFirst)
{
    effects.Decode("click.ogg");
    effects.FinishLoad();
    effects.Decode("stereo.ogg");
    effects.FinishLoad();
    effects.Play("click", true);
    const SoundHandle other = effects.Play("stereo", true);

    // The looping click is still playing. Its source must let go of the buffer before the buffer
    // is deleted, or the backend refuses and counts a fault.
    effects.Unload("click");
    EXPECT_EQ(backend.GetFaults().attachedBufferDeletes, 0);
    EXPECT_EQ(backend.Buffers().size(), 1u);
    // The source of the unloaded sound is gone at once, without a Tick.
    EXPECT_EQ(backend.Sources().size(), 1u);
    EXPECT_EQ(effects.Play("click", false), 0u);

    // The handle of the other sound must still work after the unload.
    effects.Pause(other);
    EXPECT_EQ(backend.Sources().begin()->second.state, SourceState::Paused);
}

TEST(SoundEffectsLimitTest, PlaysBeyondTheSourceLimitReturnZeroAndLeakNothing)
{
    struct Case
    {
        size_t backendSources;
        size_t playable;
    };
    // Two different limits are reached: a backend with only 3 sources, and the fixed number of
    // slots when the backend has plenty.
    for (const Case c : {Case{3, 3}, Case{1000, SoundSlots::kCapacity}}) {
        SCOPED_TRACE(c.backendSources);
        SoundFolder folder;
        folder.AddTone("sounds/click.ogg", Tone(22050, 0.1));
        folder.Mount();
        FakeAudioBackend backend(true, c.backendSources);
        SoundEffects effects(backend);
        effects.Decode("click.ogg");
        effects.FinishLoad();
        std::vector<SoundHandle> handles;
        for (size_t i = 0; i < c.playable; ++i)
            handles.push_back(effects.Play("click", true));
        EXPECT_EQ(std::count(handles.begin(), handles.end(), 0u), 0);
        // One sound more than the limit gets 0, and the source count below shows that the failed
        // play left nothing behind.
        EXPECT_EQ(effects.Play("click", true), 0u);
        EXPECT_EQ(backend.Sources().size(), c.playable);

        // Stopping one sound and ticking frees its place, so the next play succeeds.
        effects.Stop(handles.front());
        effects.Tick();
        EXPECT_NE(effects.Play("click", true), 0u);
    }
}

} // namespace
