// The sounds the mini-game objects play, told apart by their sample rates
// on a simulated sound output.
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "tests/engine/audio/support/fake_audio_backend.h"
#include "tests/engine/audio/support/fake_audio_clock.h"
#include "tests/engine/audio/support/sound_folder.h"
#include "tests/support/scripted_random.h"
#include "tests/world/minigame/mini_game_fixture.h"

namespace {

// Identifies sounds by giving each one its own sample rate and reading that rate back from the
// simulated output. SetUp encodes a tone per entry, mounts the files and loads them into an Audio
// over a fake backend. The tests then run level frames, and Heard follows each source to its
// buffer and from the buffer's rate to a name. Rates must therefore stay distinct, and a sound has
// to be listed here to be heard by a test.
const std::map<int, std::string> kSoundOfRate = {
    {8000, "phase_sound"}, {11025, "eagle_start"}, {16000, "lightning_hit"}};

class MiniGameSoundsTest : public MiniGameTest
{
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        for (const auto& [rate, name] : kSoundOfRate) {
            const std::vector<uint8_t> ogg = EncodeVorbis(MakeTone(Tone(rate, 0.05)), 1, rate);
            Write("sounds/" + name + ".ogg", std::string(ogg.begin(), ogg.end()));
        }
        // The files must be written before mounting, and mounted before LoadSound asks for them.
        Mount();
        auto output = std::make_unique<FakeAudioBackend>();
        // Keeps a plain pointer before ownership moves into the audio; it is valid only until
        // TearDown resets the audio.
        backend = output.get();
        audio =
            std::make_unique<Audio>(std::move(output), std::make_unique<FakeAudioClock>(), nullptr);
        for (const auto& entry : kSoundOfRate)
            audio->LoadSound(entry.second + ".ogg");
    }

    void TearDown() override
    {
        // Ends the audio while the level and files of the base fixture still exist. Heard can't be
        // called after this.
        audio.reset();
        MiniGameTest::TearDown();
    }

    // The sounds started so far, by name, in the order of their sources.
    std::vector<std::string> Heard() const
    {
        const auto buffers = backend->Buffers();
        std::vector<std::string> names;
        for (const auto& entry : backend->Sources()) {
            // A source whose buffer is not found, or whose rate is not in the table, is left out.
            const auto buffer = buffers.find(entry.second.buffer);
            if (buffer != buffers.end() && kSoundOfRate.contains(buffer->second.rate))
                names.push_back(kSoundOfRate.at(buffer->second.rate));
        }
        return names;
    }

    FakeAudioBackend* backend = nullptr; // owned by the audio
    std::unique_ptr<Audio> audio;
};

// Both halves share one audio, so the second expectation still includes the sound of the first.
// The tex_speed of 1,0 makes a fixed first wait of 100 ms with no random draw, which is why one
// frame of 100 ms stays silent and the second acts.
TEST_F(MiniGameSoundsTest, PopUpAndReleasePlayThePhasesSecondSound)
{
    MiniGamePhase phase = Phase(1, 1, 10);
    phase.sound2 = "phase_sound";
    Load(R"(
  <object id="3" class="3" subclass="0" pos="0,0" size="10,10" tex_speed="1,0" obj_link="30"/>
  <object id="30" class="0" flags="i" size="10,10"/>)",
         phase);
    Step(100.0f);
    EXPECT_TRUE(Heard().empty());
    Step(100.0f); // it pops up
    EXPECT_EQ(Heard(), std::vector<std::string>{"phase_sound"});

    phase.type = 2;
    Load(R"(
  <object id="2" class="3" subclass="2" pos="0,-100" size="10,10"/>
  <object id="5" class="3" subclass="1" pos="0,100" size="10,10" tex_speed="1,0" obj_link="50"/>
  <object id="50" class="0" flags="i" size="10,10"/>)",
         phase);
    Step(100.0f, 2); // the release
    // Shows that the launcher did release its object, so the second sound belongs to that release.
    ASSERT_EQ(level.workers.Size(), 1u);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"phase_sound", "phase_sound"}));
}

TEST_F(MiniGameSoundsTest, EagleStartsWithItsCryAndLightningStrikesAtTheHero)
{
    // Fixes the random draws at 0, so that the run is the same each time.
    ScriptedRandom random{0};
    Load(R"(
  <object id="2" class="3" subclass="2" pos="0,-200" size="10,10"/>
  <object id="4" class="3" subclass="4" pos="0,-100" size="10,10"/>
  <object id="8" class="3" subclass="0" pos="0,0" size="10,10" links="4"/>
  <object id="11" class="3" subclass="0" pos="0,100" size="10,10" links="8"/>
  <object id="20" class="3" subclass="13" pos="0,200" size="10,10" links="11,11,11" obj_link="40"/>
  <object id="40" class="0" obj_link="41"/>
  <object id="41" class="0" flags="i" obj_link="42"/>
  <object id="42" class="0" flags="i" obj_link="43"/>
  <object id="43" class="0" flags="i"/>
  <object id="90" class="6" subclass="1" pos="0,-200" size="30,30"/>)",
         Phase(4, 1, 100));
    Step(20.0f);
    EXPECT_EQ(Heard(), std::vector<std::string>{"eagle_start"});
    // Set after Load, because the hero is an object of the level just read, and before the frames
    // in which the lightning strikes.
    hooks.hero = &Object(90);
    // Twenty frames cover 400 units. Node 8 lies 200 units from node 20, and node 4 lies 300.
    Step(20.0f, 20); // 20 units a frame: past 8, the node before the target
    EXPECT_EQ(Heard(), (std::vector<std::string>{"eagle_start", "lightning_hit"}));
}

} // namespace
