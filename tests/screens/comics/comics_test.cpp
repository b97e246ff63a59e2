/*
 * Plays small comics written in each test and checks what the screen makes of them: parsed values,
 * sliding pictures, timed events, subtitles, voices and the ways to the next screen. Each test
 * writes its files, calls StartComic and then advances in 50 ms frames. StartComic has already
 * used the first 50 ms, so every later time in a test is that much further on the comic's clock.
 * Its assertions return only from the helper, hence the ASSERT_NO_FATAL_FAILURE around it.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/gui/gui_text.h"
#include "engine/platform/key_table.h"
#include "tests/screens/comics/comics_fixture.h"

namespace {

TEST_F(ComicsTest, DescriptionDefaultsAndPlaces)
{
    WritePicture("panel", 40, 30);
    Write("layouts/comics.xml",
          R"(<controls><pic id="10" x="-300" y="200" w="10" h="10"/></controls>)");
    // Layer and phase speeds are percentages, so 50 is read as 0.5 and 40 as 0.4. Times are in
    // milliseconds and become clock units of 100 ms, so 3000 is read as 30 and 1500 as 15.
    WriteComic(R"(<ComicsDesc>
                    <Layer><Pic tex="panel"/><Pic tex="missing"/></Layer>
                    <Layer id="4" speed="50"><Pic pos="12,-4" tex="panel" alpha="128"/></Layer>
                    <Phase/><Phase speed="40" time="3000"/>
                    <Event/><Event layer="4" type="1" speed="25" time="1500"/>
                  </ComicsDesc>)");
    ASSERT_NO_FATAL_FAILURE(StartComic());
    const ComicDesc& desc = comics.GetDesc();
    ASSERT_EQ(desc.layers.size(), 2u);
    EXPECT_EQ(desc.layers[0].id, 0);
    EXPECT_FLOAT_EQ(desc.layers[0].speed, 1.0f);
    EXPECT_EQ(desc.layers[1].id, 4);
    EXPECT_FLOAT_EQ(desc.layers[1].speed, 0.5f);
    ASSERT_EQ(desc.phases.size(), 2u);
    EXPECT_FLOAT_EQ(desc.phases[0].speed, 1.0f);
    EXPECT_FLOAT_EQ(desc.phases[0].duration, 100.0f);
    EXPECT_FLOAT_EQ(desc.phases[1].speed, 0.4f);
    EXPECT_FLOAT_EQ(desc.phases[1].duration, 30.0f);
    ASSERT_EQ(desc.events.size(), 2u);
    EXPECT_EQ(desc.events[0].type, 0);
    EXPECT_EQ(desc.events[0].layer, 0);
    EXPECT_FLOAT_EQ(desc.events[0].time, 0.0f);
    EXPECT_EQ(desc.events[1].type, 1);
    // An event's speed is kept as written, since its meaning depends on the type: a fade takes it
    // as seconds, a speed change as a percentage.
    EXPECT_FLOAT_EQ(desc.events[1].speed, 25.0f);
    EXPECT_FLOAT_EQ(desc.events[1].time, 15.0f);

    // A missing sprite keeps its picture without a control.
    const std::vector<GUIControl*> first = Pictures(0);
    ASSERT_NE(first[0], nullptr);
    EXPECT_EQ(first[1], nullptr);
    // Lower-left corners at the origin (control 10's first corner) plus
    // (x, -y), then 50 ms of sliding at 10 units a second times the speeds.
    EXPECT_FLOAT_EQ(first[0]->GetRect().x1, -300.5f);
    EXPECT_FLOAT_EQ(first[0]->GetRect().y2, 200.0f);
    EXPECT_FLOAT_EQ(first[0]->GetRect().y1, 230.0f);
    EXPECT_EQ(first[0]->GetColour() >> 24, 255u);
    const GUIControl* moved = Pictures(1)[0];
    // The origin -300 plus 12 gives -288, and one frame slides 0.5 units times the layer's 0.5.
    // Upwards is positive on screen but negative in pos, so -4 raises the lower edge from 200 to
    // 204.
    EXPECT_FLOAT_EQ(moved->GetRect().x1, -288.0f - 0.25f);
    EXPECT_FLOAT_EQ(moved->GetRect().y2, 204.0f);
    EXPECT_EQ(moved->GetColour() >> 24, 128u);
    EXPECT_EQ(TextControl()->GetText(), u"The First Winter");
}

TEST_F(ComicsTest, PicturesSlideAtLayerTimesPhaseSpeedAndTheLastPhaseGoesOnOnce)
{
    WritePicture("panel", 40, 30);
    WriteComic(R"(<ComicsDesc>
                    <Layer speed="200"><Pic tex="panel"/></Layer>
                    <Layer id="1" speed="50"><Pic tex="panel"/></Layer>
                    <Phase speed="100" time="1000"/><Phase speed="30" time="500"/>
                  </ComicsDesc>)");
    ASSERT_NO_FATAL_FAILURE(StartComic());
    // No layout with control 10 is written here, so the pictures start at x 0 and their left edge
    // is the distance slid.
    GUIControl* fast = Pictures(0)[0];
    GUIControl* slow = Pictures(1)[0];
    // 19 frames of 50 ms of the first phase, 0.5 units per frame at 100 %.
    Run(900);
    // 19 frames of 0.5 units make 9.5, times 2.0 for the fast layer and 0.5 for the slow one.
    EXPECT_NEAR(fast->GetRect().x1, -19.0f, 1e-3f);
    EXPECT_NEAR(slow->GetRect().x1, -4.75f, 1e-3f);
    EXPECT_FLOAT_EQ(comics.GetPhaseSpeed(), 1.0f);
    Frame(); // the clock reaches 100: the second phase
    EXPECT_FLOAT_EQ(comics.GetPhaseSpeed(), 0.3f);
    // The frame that completes the first phase already slides at the second phase's speed: 2.0 *
    // 0.3 * 0.5 = 0.3 units for the fast layer, 0.075 for the slow one.
    EXPECT_NEAR(fast->GetRect().x1, -19.0f - 2.0f * 0.3f * 0.5f, 1e-3f);
    EXPECT_NEAR(slow->GetRect().x1, -4.75f - 0.5f * 0.3f * 0.5f, 1e-3f);
    // Nine of the second phase's ten frames; the comic must not begin to leave before the tenth.
    Run(450);
    EXPECT_EQ(app->GetFadeKind(), kFadeNone);
    Frame(); // the clock reaches 150: over
    EXPECT_FLOAT_EQ(comics.GetPhaseSpeed(), 0.0f);
    EXPECT_EQ(app->GetFadeKind(), kFadeOut);
    Run(2000);
    EXPECT_EQ(app->GetCurrentMode(), &next);
    // The 2000 ms run goes well past the change of screen, so a second request to go on would show
    // up in this count.
    EXPECT_EQ(Entered(), 1);
}

TEST_F(ComicsTest, WithoutPhasesTheComicEndsOnItsFirstUpdate)
{
    // None of these descriptions yields a phase, so the comic has nothing to wait for. The
    // fade-out is already on when StartComic returns, because its last frame is the first update.
    for (const char* desc : {"<ComicsDesc/>", "not a description", ""}) {
        SCOPED_TRACE(desc);
        WriteComic(desc);
        ASSERT_NO_FATAL_FAILURE(StartComic());
        EXPECT_EQ(app->GetFadeKind(), kFadeOut);
        Run(500);
        EXPECT_EQ(app->GetCurrentMode(), &next);
    }
}

TEST_F(ComicsTest, EventsFireOnceWhenTheirTimeIsPassedAndOnlyOnExistingLayers)
{
    WritePicture("panel", 40, 30);
    // Fades: layer 0 at once (time 0: never), layer 1 after 100 ms; speed
    // change and subtitle on layer 7, which does not exist.
    WriteComic(R"(<ComicsDesc>
                    <Layer><Pic tex="panel"/></Layer>
                    <Layer id="1"><Pic tex="panel" alpha="0"/></Layer>
                    <Phase time="10000"/>
                    <Event layer="0" type="0" speed="0" time="0"/>
                    <Event layer="1" type="0" speed="1" time="100"/>
                    <Event layer="7" type="2" time="100"/>
                    <Event layer="1" type="1" speed="300" time="120"/>
                  </ComicsDesc>)");
    ASSERT_NO_FATAL_FAILURE(StartComic());
    GUIControl* still = Pictures(0)[0];
    GUIControl* fading = Pictures(1)[0];
    // The clock stands at 50 ms here, short of the event's 100.
    EXPECT_EQ(fading->GetChangerCount(), 0u);
    Frame(); // clock 100 ms: the fade starts over one second
    EXPECT_EQ(fading->GetChangerCount(), 1u);
    Run(500);
    // Ten frames into a fade of one second the alpha should be near 127; the wide bounds leave
    // room for a frame more or less.
    const uint32_t halfway = fading->GetColour() >> 24;
    EXPECT_GT(halfway, 90u);
    EXPECT_LT(halfway, 180u);
    Run(1000);
    EXPECT_EQ(fading->GetColour() >> 24, 255u);
    EXPECT_EQ(fading->GetChangerCount(), 0u);
    // Had the event at time 0 fired, layer 0 would have lost its full alpha.
    EXPECT_EQ(still->GetColour() >> 24, 255u);
    // The event for layer 7 is a subtitle, so an unchanged title shows that it was dropped along
    // with its missing layer.
    EXPECT_EQ(TextControl()->GetText(), u"The First Winter");
    EXPECT_FLOAT_EQ(comics.GetDesc().layers[1].speed, 3.0f);
}

TEST_F(ComicsTest, SubtitlesFadeOutTakeTheirSizeAndTextAndFadeIn)
{
    // The events carry no text of their own. The first subtitle event takes comics_subtitle_01_1
    // and the second comics_subtitle_01_2, so their order selects the strings.
    WriteComic(R"(<ComicsDesc>
                    <Layer/>
                    <Phase time="10000"/>
                    <Event type="2" time="100"/>
                    <Event type="2" time="1100"/>
                  </ComicsDesc>)");
    ASSERT_NO_FATAL_FAILURE(StartComic());
    GUIText* text = TextControl();
    Run(200); // 100 ms into the fade-out
    EXPECT_LT(text->GetColour() >> 24, 255u);
    // The text is swapped only when the fade-out has ended, so the comic's name is still there
    // while it dims.
    EXPECT_EQ(text->GetText(), u"The First Winter");
    Run(700);
    EXPECT_EQ(text->GetText(), u"Snow came early.");
    EXPECT_FLOAT_EQ(text->GetFontSize(), 26.0f);
    EXPECT_EQ(text->GetColour() >> 24, 255u);
    // This brings the clock to 1950 ms, 850 ms past the second event and enough for its fade-out
    // and swap.
    Run(1000);
    EXPECT_EQ(text->GetText(), u"We built anyway.");
}

TEST_F(ComicsTest, ANewVoiceStopsAndUnloadsThePreviousOne)
{
    // Voices are numbered like subtitles, by the order of their events. The lengths differ so that
    // the size of a loaded buffer tells which voice it holds.
    WriteVoice("comics_01_1", 5.0);
    WriteVoice("comics_01_2", 2.0);
    WriteComic(R"(<ComicsDesc>
                    <Layer/>
                    <Phase time="10000"/>
                    <Event type="3" time="100"/>
                    <Event type="3" time="500"/>
                  </ComicsDesc>)");
    ASSERT_NO_FATAL_FAILURE(StartComic());
    Run(200);
    ASSERT_NE(comics.GetVoice(), 0u);
    ASSERT_EQ(LiveSources().size(), 1u);
    ASSERT_EQ(backend->Buffers().size(), 1u);
    const size_t firstBytes = backend->Buffers().begin()->second.bytes;
    Run(400);
    ASSERT_EQ(LiveSources().size(), 1u);
    // Only the shorter second voice is loaded.
    ASSERT_EQ(backend->Buffers().size(), 1u);
    EXPECT_LT(backend->Buffers().begin()->second.bytes, firstBytes);
    // A buffer may be deleted only after its source has let go of it; the fake backend counts each
    // breach.
    EXPECT_EQ(backend->GetFaults().attachedBufferDeletes, 0);
}

TEST_F(ComicsTest, DeactivationPausesTheVoiceAndActivationResumesIt)
{
    WriteVoice("comics_01_1", 5.0);
    // A phase without a time lasts 100 clock units, or ten seconds, so the comic cannot end during
    // the test.
    WriteComic(R"(<ComicsDesc><Layer/><Phase/><Event type="3" time="10"/></ComicsDesc>)");
    ASSERT_NO_FATAL_FAILURE(StartComic());
    Frame();
    ASSERT_EQ(LiveSources().size(), 1u);
    app->OnActivate(false);
    EXPECT_EQ(LiveSources()[0].state, SourceState::Paused);
    app->OnActivate(true);
    EXPECT_EQ(LiveSources()[0].state, SourceState::Playing);
}

TEST_F(ComicsTest, EscapeOrTheSkipButtonStopsTheVoiceAndGoesOn)
{
    WriteVoice("comics_01_1", 5.0);
    Write("layouts/comics.xml",
          R"(<controls><button id="2" x="300" y="-300" w="80" h="40"/></controls>)");
    // The phase of a minute keeps the comic from going on by itself, so only the input can have
    // caused the change.
    WriteComic(
        R"(<ComicsDesc><Layer/><Phase time="60000"/><Event type="3" time="10"/></ComicsDesc>)");
    for (bool button : {false, true}) {
        SCOPED_TRACE(button ? "button" : "Escape");
        // Entered counts lines in the log, so the first round's entry has to go before the second
        // round.
        log.clear();
        ASSERT_NO_FATAL_FAILURE(StartComic());
        Frame();
        ASSERT_EQ(LiveSources().size(), 1u);
        if (button) {
            // The cursor is put on the button and a frame and a mouse move are run, so that the
            // button is under the cursor when the click arrives.
            services.cursor = comics.GetControls().FindById(kComicsSkip)->GetCentre();
            Frame();
            app->OnInput(kEventMouseMove, 0);
            Click();
        } else {
            Key(kKeyEscape);
        }
        // This is checked before another frame runs: the voice stops with the input itself, not at
        // the end of the fade.
        EXPECT_TRUE(LiveSources().empty());
        EXPECT_EQ(comics.GetVoice(), 0u);
        Run(500);
        EXPECT_EQ(app->GetCurrentMode(), &next);
        EXPECT_EQ(Entered(), 1);
    }
}

TEST_F(ComicsTest, AVoiceLeftPlayingAtTheEndIsReleasedAtTheNextComic)
{
    WriteVoice("comics_01_1", 5.0);
    WriteComic(
        R"(<ComicsDesc><Layer/><Phase time="200"/><Event type="3" time="10"/></ComicsDesc>)");
    ASSERT_NO_FATAL_FAILURE(StartComic());
    // About one second has passed by the end of this run, so the voice of five seconds still has
    // most of its length to play.
    Run(1000);
    ASSERT_EQ(app->GetCurrentMode(), &next);
    // It plays on over the next screen.
    EXPECT_EQ(LiveSources().size(), 1u);
    EXPECT_EQ(backend->Buffers().size(), 1u);
    // StartComic would not do here: its first 50 ms pass the event at 10 ms, and a new voice would
    // hide whether the old one was released.
    Start(comics);
    ASSERT_EQ(app->GetCurrentMode(), &comics);
    EXPECT_TRUE(LiveSources().empty());
    EXPECT_TRUE(backend->Buffers().empty());
    EXPECT_EQ(backend->GetFaults().attachedBufferDeletes, 0);
}

} // namespace
