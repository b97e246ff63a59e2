/*
 * Tests the splash's preloading with its worker thread running: which entries are taken, in what
 * order they decode and finish, and what follows them. Most of the work is seen through the events
 * of a RecordingPreloadTarget, whose decode time can be stretched to catch the worker in the
 * middle of an entry. The last test uses the splash's default target with a fake audio backend and
 * looks at the sound buffer and texture that come out.
 */
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "screens/splash/mode_splash.h"
#include "tests/engine/audio/support/fake_audio_backend.h"
#include "tests/engine/audio/support/fake_audio_clock.h"
#include "tests/screens/splash/recording_preload_target.h"
#include "tests/screens/splash/splash_fixture.h"
#include "tools/tone/tone_encoder.h"

namespace {

class SplashPreloadTest : public SplashFixture
{
protected:
    // Frames until the program ends or the menu is entered, sleeping a
    // little real time in each so that the worker gets on.
    void RunUntilHandOver()
    {
        // At a millisecond of sleep or more in each frame, the limit gives the worker at least
        // five seconds before the checks run anyway.
        for (int frame = 0; frame < 5000 && Count("menu enter") == 0; ++frame) {
            if (!Step())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void WritePreloadContent()
    {
        WritePicture("splash0");
        Write("sounds/click.ogg", "not decoded by the fake");
        Write("sounds/vo/line.ogg", "voice-overs are left out");
        // Five line ends give the cases of the list: a blank line stays as an empty entry, while
        // the last line, which has no line end, is not taken. So "lost" must not turn up among the
        // entries.
        Write("precache.txt", "tex_a\r\n\r\nsnd.ogg\r\ntex_b\r\nlost");
        Mount();
    }
};

TEST_F(SplashPreloadTest, EntriesDecodeOneAtATimeOffTheMainThreadThenTheMenuFollowsOnce)
{
    RecordingPreloadTarget target;
    target.decodeTime = std::chrono::milliseconds(5);
    ModeSplash splash(target, &menu);
    WritePreloadContent();
    app.SetMode(&splash, false);
    ASSERT_EQ(splash.GetPictureCount(), 1u);

    Step();
    Step();
    EXPECT_FALSE(splash.GetPreloader().IsStarted());
    Step(); // one picture: preloading starts on the third frame
    ASSERT_TRUE(splash.GetPreloader().IsStarted());
    // The sound found in the folder comes before the lines of precache.txt; the one under
    // sounds/vo is missing.
    EXPECT_EQ(splash.GetPreloader().GetEntries(),
              (std::vector<std::string>{"click.ogg", "tex_a", "", "snd.ogg", "tex_b"}));

    RunUntilHandOver();
    // Each decode is followed by its finish before the next one begins. The empty entry leaves no
    // event, so five entries give four pairs.
    EXPECT_EQ(target.Events(),
              (std::vector<std::string>{"sound click.ogg", "finish sound", "texture tex_a",
                                        "finish texture", "sound snd.ogg", "finish sound",
                                        "texture tex_b", "finish texture"}));
    EXPECT_EQ(target.Faults(), 0);
    EXPECT_EQ(Count("menu prepare"), 1);
    EXPECT_EQ(Count("menu enter"), 1);
    EXPECT_FALSE(app.IsQuit());
}

TEST_F(SplashPreloadTest, WithoutATitleMenuTheHandOverEndsTheProgram)
{
    RecordingPreloadTarget target;
    ModeSplash splash(target);
    WritePreloadContent();
    app.SetMode(&splash, false);
    RunUntilHandOver();
    EXPECT_TRUE(app.IsQuit());
    // Four entries with a name, each with a decode and a finish: the list is worked through
    // without a menu too.
    EXPECT_EQ(target.Events().size(), 8u);
    app.Shutdown();
    EXPECT_EQ(Count("menu enter"), 0);
}

TEST_F(SplashPreloadTest, LeavingDuringADecodeWaitsForTheWorker)
{
    RecordingPreloadTarget target;
    target.decodeTime = std::chrono::milliseconds(50);
    ModeSplash splash(target);
    WritePreloadContent();
    app.SetMode(&splash, false);
    // Preloading starts on the third frame; the fourth leaves the worker inside the first decode,
    // which takes 50 ms.
    for (int frame = 0; frame < 4; ++frame)
        Step();
    ASSERT_TRUE(splash.GetPreloader().IsStarted());
    app.Shutdown(); // leaves the splash while its worker sleeps
    // The decode that was running is recorded but never finished, and no further entry is begun.
    EXPECT_EQ(target.Events(), (std::vector<std::string>{"sound click.ogg"}));
    EXPECT_TRUE(splash.GetPreloader().GetEntries().empty());
}

TEST_F(SplashPreloadTest, EngineTargetMakesTheSoundBufferAndTheDeviceTextureOnTheMainThread)
{
    auto backend = std::make_unique<FakeAudioBackend>();
    // Audio takes over the backend below, so the reference is taken while the pointer still holds
    // it; it stays good as long as audio lives.
    FakeAudioBackend& fake = *backend;
    Audio audio(std::move(backend), std::make_unique<FakeAudioClock>(), [] {});
    WritePicture("splash0");
    WritePicture("tex_a");
    // The engine's target really decodes, so the sound has to be a valid Vorbis file, unlike the
    // plain text the recording tests get by with.
    const std::vector<uint8_t> ogg = EncodeVorbis(MakeTone({}), 1, 44100);
    Write("sounds/click.ogg", std::string(ogg.begin(), ogg.end()));
    Write("precache.txt", "tex_a\r\n");
    Mount();

    ModeSplash splash;
    app.SetMode(&splash, false);
    RunUntilHandOver();
    ASSERT_TRUE(app.IsQuit());

    const Texture* texture = g_textureManager->Find("tex_a", false);
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->m_deviceTexture, 0u);
    // One sound file was written, so exactly one buffer is due; a second would mean that click.ogg
    // was loaded twice.
    EXPECT_EQ(fake.BuffersCreated(), 1);
    EXPECT_NE(audio.PlaySound("click"), 0u);
    app.Shutdown();
}

} // namespace
