#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "screens/comics/mode_comics.h"
#include "tests/engine/audio/support/fake_audio_backend.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/gl_test_window.h"

class GUIControl;
class GUIText;

// The comic screen in a small GL window: pictures are real sprites, sounds
// play on a simulated output, and the strings and values are the test's.
// Comic 1 goes on to the recording screen.
class ComicsTest : public ScreenFixtureOn<GlWindowTest>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A width x height picture file "<name>.png".
    void WritePicture(const std::string& name, int width, int height);
    // A voice-over of the given length, "sounds/vo/<name>.ogg".
    void WriteVoice(const std::string& name, double seconds);
    // "com_1_desc.xml".
    void WriteComic(const std::string& xml) { Write("com_1_desc.xml", xml); }
    // Starts comic 1 and runs frames until its fade-in is over; the last of
    // them runs the comic's first 50 ms.
    void StartComic();

    GUIText* TextControl();
    // The picture controls of layer i of the description.
    std::vector<GUIControl*> Pictures(size_t layer);
    int Entered() const;
    // The sources playing or paused, by buffer.
    std::vector<FakeAudioBackend::Source> LiveSources() const;

    ModeComics comics;
    FakeAudioBackend* backend = nullptr;
};
