/*
 * Sets up the comic screen on a GL window with a fake audio backend, then writes a test's
 * pictures, voices and descriptions as content files. SetUp names comic 1 and the screen to
 * follow, but starts nothing. A test writes its files first and then calls StartComic, which
 * mounts them, loads the tables and runs frames up to the comic's first update. The remaining
 * helpers read the screen, the shared event log or the fake backend.
 */
#include "tests/screens/comics/comics_fixture.h"

#include <algorithm>

#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_text.h"
#include "engine/render/sprite_registry.h"
#include "tests/engine/audio/support/fake_audio_clock.h"
#include "tools/imagelib/png_writer.h"
#include "tools/tone/tone_encoder.h"

void ComicsTest::SetUp()
{
    ScreenFixtureOn<GlWindowTest>::SetUp();
    Write("strings.xml", R"(<StringTable>
          <String name="comics_name_01" value="The First Winter"/>
          <String name="comics_subtitle_01_1" value="Snow came early."/>
          <String name="comics_subtitle_01_2" value="We built anyway."/>
        </StringTable>)");
    Write("values.xml",
          R"(<ValueTable><Value name="fs_comics_subtitle" value="26"/></ValueTable>)");
    Write("layouts/comics_ovr.xml",
          R"(<controls><text id="3" x="-200" y="-300" w="400" h="40"/></controls>)");
    CreateSpriteRegistry();
    owned.Hold(g_spriteRegistry);
    // The raw pointer is taken before the move, which leaves fake null; the tests read sources and
    // buffers through it while Audio owns the backend.
    auto fake = std::make_unique<FakeAudioBackend>();
    backend = fake.get();
    new Audio(std::move(fake), std::make_unique<FakeAudioClock>(), nullptr);
    owned.Hold(g_audio);
    comics.Play(1, &next);
}

void ComicsTest::TearDown()
{
    comics.Release();
    ScreenFixtureOn<GlWindowTest>::TearDown();
}

void ComicsTest::WritePicture(const std::string& name, int width, int height)
{
    RgbaImage image(width, height);
    std::fill(image.pixels.begin(), image.pixels.end(), uint8_t{200});
    const std::vector<uint8_t> png = EncodePng(image);
    Write(name + ".png", std::string(png.begin(), png.end()));
}

void ComicsTest::WriteVoice(const std::string& name, double seconds)
{
    ToneSpec spec;
    spec.seconds = seconds;
    spec.rate = 22050;
    const std::vector<uint8_t> ogg = EncodeVorbis(MakeTone(spec), spec.channels, spec.rate);
    Write("sounds/vo/" + name + ".ogg", std::string(ogg.begin(), ogg.end()));
}

void ComicsTest::StartComic()
{
    MountContent();
    // The tables are made once per test, so a test may call StartComic repeatedly with a new
    // description each time.
    if (!g_stringTable) {
        CreateStringTable();
        owned.Hold(g_stringTable);
        CreateValueTable();
        owned.Hold(g_valueTable);
        ASSERT_TRUE(g_stringTable->Load("strings"));
        ASSERT_TRUE(g_valueTable->Load("values"));
    }
    Start(comics);
    // The clock stays at 0 during the fade-in. One 50 ms frame then makes it 0.5, as one clock
    // unit is 100 ms. The limit of 40 frames turns a comic that never starts into a failure
    // instead of a hang.
    for (int frame = 0; frame < 40 && comics.GetClock() == 0.0f; ++frame)
        Frame();
    ASSERT_EQ(app->GetCurrentMode(), &comics);
    ASSERT_FLOAT_EQ(comics.GetClock(), 0.5f);
}

GUIText* ComicsTest::TextControl()
{
    return dynamic_cast<GUIText*>(comics.GetControls().FindById(3));
}

std::vector<GUIControl*> ComicsTest::Pictures(size_t layer)
{
    std::vector<GUIControl*> controls;
    for (const ComicPicture& picture : comics.GetDesc().layers.at(layer).pictures)
        controls.push_back(picture.control);
    return controls;
}

int ComicsTest::Entered() const
{
    return static_cast<int>(std::count(log.begin(), log.end(), "next enter"));
}

// The result holds copies, so a test must call this again to see a state change.
std::vector<FakeAudioBackend::Source> ComicsTest::LiveSources() const
{
    std::vector<FakeAudioBackend::Source> live;
    for (const auto& [id, source] : backend->Sources())
        if (source.state == SourceState::Playing || source.state == SourceState::Paused)
            live.push_back(source);
    return live;
}
