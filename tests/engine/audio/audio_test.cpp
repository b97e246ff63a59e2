/*
 * Covers the Audio object on a machine without a sound device, and two helpers that need none: the
 * preload list and the choice of a device name. One test goes through real OpenAL with a driver
 * name that cannot match and catches the message box through a hook. The other passes in a fake
 * backend that refuses to open and counts the message callback. Both expect the player to be told
 * once and all later calls to do nothing audible.
 */
#include "engine/audio/audio.h"
#include "engine/audio/device_choice.h"
#include "tests/engine/audio/support/fake_audio_backend.h"
#include "tests/engine/audio/support/fake_audio_clock.h"
#include "engine/platform/message_box.h"
#include "tests/engine/audio/support/sound_folder.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Kept outside the tests because RecordBox is a plain function without an object to write to.
std::u16string g_shownText;
int g_shownBoxes = 0;
MessageBoxKind g_shownKind = MessageBoxKind::Error;

bool RecordBox(std::u16string_view text, MessageBoxKind kind)
{
    g_shownText = text;
    g_shownKind = kind;
    ++g_shownBoxes;
    return false;
}

// No other test of this program opens OpenAL, which reads its drivers once.
TEST(AudioTest, OpenAlWithoutADeviceTellsThePlayerThroughTheMessageBox)
{
    // Must be set before Audio is constructed. The last argument replaces a value already in the
    // environment.
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    const MessageBoxHook previous = SetMessageBoxHook(RecordBox);
    LogCapture log;
    {
        // The inner block destroys the object while the hook and the log capture are still in
        // place, so messages from its end would be seen too.
        Audio audio;
        EXPECT_FALSE(audio.IsOn());
        EXPECT_EQ(audio.PlaySound("anything"), 0u);
    }
    // Puts the earlier hook back so that later tests do not report to RecordBox.
    SetMessageBoxHook(previous);
    EXPECT_EQ(log.Text(),
              "sound: the default sound device: cannot be opened; treated as missing\n");
    EXPECT_EQ(g_shownBoxes, 1);
    EXPECT_EQ(g_shownKind, MessageBoxKind::GameInformation);
    EXPECT_EQ(g_shownText,
              u"No sound device has been detected.\nThe game will continue without audio.\n");
}

TEST(AudioTest, WithoutADeviceThePlayerIsToldOnceAndNothingPlays)
{
    SoundFolder folder;
    folder.AddTone("sounds/click.ogg", Tone(22050, 0.1));
    folder.AddTone("music/alpha.ogg", Tone(22050, 1.0));
    folder.Mount();
    auto backend = std::make_unique<FakeAudioBackend>(false);
    // Taken before the pointer is moved away. The Audio object then owns the backend, so this
    // reference is used only inside the block below.
    FakeAudioBackend& fake = *backend;
    int messages = 0;
    {
        Audio audio(std::move(backend), std::make_unique<FakeAudioClock>(), [&] { ++messages; });
        EXPECT_EQ(g_audio, &audio);
        EXPECT_FALSE(audio.IsOn());
        audio.LoadSound("click.ogg");
        EXPECT_EQ(audio.PlaySound("click", true), 0u);
        audio.PlayMusic("alpha");
        audio.Suspend();
        audio.Resume();
        audio.Tick();
        // The volume is remembered although nothing can play.
        audio.SetMusicVolume(0.3f);
        EXPECT_FLOAT_EQ(audio.GetMusicVolume(), 0.3f);
        EXPECT_EQ(fake.BuffersCreated(), 0);
        EXPECT_TRUE(fake.Sources().empty());
        EXPECT_FALSE(fake.OutputPaused());
    }
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(g_audio, nullptr);
}

TEST(AudioTest, PreloadListHasEverySoundButTheVoiceOvers)
{
    SoundFolder folder;
    for (const char* path : {"sounds/b.ogg", "sounds/a.ogg", "sounds/vo/intro.ogg",
                             "sounds/ui/click.ogg", "music/theme.ogg", "textures/sounds.ogg"})
        folder.AddTone(path, Tone(22050, 0.05));
    // Lies in the right folder but is not an .ogg file, so it must not be listed.
    folder.AddFile("sounds/readme.txt", {'h', 'i'});
    folder.Mount();

    std::vector<std::string> list = {"kept"};
    Audio::ListPreloadSounds(list);
    // The entry already in the list stays in front. The new ones are sorted and lose their
    // folders, so sounds/ui/click.ogg becomes click.ogg, while sounds/vo and files outside sounds
    // are left out.
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "a.ogg", "b.ogg", "click.ogg"}));
}

TEST(DeviceChoiceTest, TakesTheFirstSoftwareDeviceOrTheDefault)
{
    // The names are separated by zero bytes and the list ends with an empty name. The literal's
    // own terminator supplies that last zero.
    static const char kMixed[] = "Generic Hardware\0Generic Software\0Other Software\0";
    static const char kNone[] = "OpenAL Soft\0Hardware Out\0";
    static const char kEmpty[] = "\0";
    // "Generic Hardware" takes 16 characters and a zero, so the second name begins at offset 17.
    // The answer points into the list and is not a copy.
    EXPECT_EQ(ChooseSoundDevice(kMixed), kMixed + 17);
    EXPECT_STREQ(ChooseSoundDevice(kMixed), "Generic Software");
    // A null answer stands for the default device.
    EXPECT_EQ(ChooseSoundDevice(kNone), nullptr);
    EXPECT_EQ(ChooseSoundDevice(kEmpty), nullptr);
    EXPECT_EQ(ChooseSoundDevice(nullptr), nullptr);
}

} // namespace
