/*
 * Feeds events to OnInput and checks which of them the application acts on and which reach the
 * screen. Characters go into a ring that is compared with the cheat word and the frame rate word;
 * this happens even while events are withheld from the screen. A fade or a pending switch blocks
 * the screen's share, so the setup has to end the fade that entering a screen starts.
 */
#include "tests/engine/app/app_fixture.h"

#include "engine/gui/gui_text.h"
#include "engine/platform/key_table.h"

namespace {

class InputTest : public AppFixture
{
protected:
    void SetUp() override
    {
        app.SetMode(&first, false);
        // Without this the fade in would swallow the events that the tests expect to see in the
        // log.
        app.StartFade(kFadeNone);
        Take();
    }

    void Type(const std::u16string& text)
    {
        for (char16_t unit : text)
            app.OnInput(kEventCharacter, unit);
    }
};

} // namespace

TEST_F(InputTest, TypedWordsMatchTheNewestCharacters)
{
    struct Case
    {
        std::u16string typed;
        const char* word;
        bool matches;
    };
    // The word must be the last thing typed, so a trailing x spoils it. Letter case is ignored for
    // ASCII only, which keeps U+00C0 from matching 0xE0. Units are compared whole: U+0170 has the
    // low byte 0x70 but is not 'p'. The ring must hold at least eight units, and an empty word
    // never matches.
    const Case cases[] = {
        {u"kwz", "kwz", true},      {u"KWZ", "kwz", true},
        {u"xxkwz", "kwz", true},    {u"kwxz", "kwz", false},
        {u"kwzx", "kwz", false},    {u"w\u0170", "wp", false}, // a unit whose low byte is 'p'
        {u"\u00C0", "\xE0", false}, {u"abcdefghij", "cdefghij", true},
        {u"abc", "", false},
    };
    for (const Case& c : cases) {
        app.SetMode(&first, false); // clears the ring
        Type(c.typed);
        EXPECT_EQ(app.TypedWordMatches(c.word), c.matches) << "word " << c.word;
    }
}

TEST_F(InputTest, FrameRateWordTogglesTheDisplay)
{
    Type(u"kWz");
    EXPECT_TRUE(app.IsFrameRateShown());
    Step();
    // The rate is still 0 because no half-second window has been completed.
    EXPECT_TRUE(Has(Take(), "fps 0"));
    Type(u"kwz");
    EXPECT_FALSE(app.IsFrameRateShown());
}

TEST_F(InputTest, LettersTypedBeforeAScreenChangeDoNotCount)
{
    Type(u"kw");
    // The ring is emptied by the request itself, before any frame carries out the switch.
    app.SetMode(&second, false);
    Type(u"z");
    EXPECT_FALSE(app.IsFrameRateShown());
}

TEST_F(InputTest, CheatWordTogglesCheatModeAndWordsAreSettings)
{
    services.texts["cheat_mode_on"] = u"Cheats on";
    services.texts["cheat_mode_off"] = u"Cheats off";
    Type(u"plomvi");
    EXPECT_TRUE(app.IsCheatMode());
    const auto& controls = first.GetControls().GetControls();
    ASSERT_EQ(controls.size(), 1u) << "the notice";
    EXPECT_EQ(static_cast<GUIText*>(controls[0].get())->GetText(), u"Cheats on");
    Type(u"plomvi");
    EXPECT_FALSE(app.IsCheatMode());
    // The second notice replaces the first instead of piling up beside it.
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(static_cast<GUIText*>(controls[0].get())->GetText(), u"Cheats off");
    Type(u"plomvi");
    app.SetTypedWords("abc", "xy");
    // The replaced word has no effect any more, so cheat mode stays on.
    Type(u"plomvi");
    EXPECT_TRUE(app.IsCheatMode());
    Type(u"abc");
    EXPECT_FALSE(app.IsCheatMode());
    Type(u"xy");
    EXPECT_TRUE(app.IsFrameRateShown());
}

TEST_F(InputTest, AltEnterTogglesFullScreenAndStillReachesTheScreen)
{
    services.heldKey = kKeyAlt;
    // Alt is looked up as a held key when Enter arrives; it is not remembered from an earlier
    // event.
    app.OnInput(kEventKeyDown, kKeyEnter);
    EXPECT_EQ(services.settingsFlags & kSettingsFullScreen, 0u);
    EXPECT_EQ(Take(), (std::vector<std::string>{"full screen off", "first input 1 10"}));
    app.OnInput(kEventKeyDown, kKeyEnter);
    EXPECT_NE(services.settingsFlags & kSettingsFullScreen, 0u);
    services.heldKey = -1;
    Take();
    app.OnInput(kEventKeyDown, kKeyEnter);
    EXPECT_EQ(Take(), (std::vector<std::string>{"first input 1 10"}));
}

TEST_F(InputTest, TheScreenGetsTheCursorOfTheLastFrameWithEachEvent)
{
    services.cursor = {12.0f, -34.0f};
    Step();
    services.cursor = {99.0f, 99.0f}; // read at the next frame only
    app.OnInput(kEventLeftDown, 0);
    EXPECT_EQ(first.lastCursor.x, 12.0f);
    EXPECT_EQ(first.lastCursor.y, -34.0f);
}

TEST_F(InputTest, EventsAreDroppedDuringAFadeOrAPendingSwitch)
{
    app.StartFade(kFadeOut);
    app.OnInput(3, 0);
    // Ending the fade leaves the pending switch as the only reason for the next event to be
    // dropped.
    app.StartFade(kFadeNone);
    app.SetMode(&second, false);
    app.OnInput(3, 0);
    Type(u"kwz");
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(app.IsFrameRateShown()) << "typed words still count";
}

TEST_F(InputTest, LoadedContentTakesTheWordsFromTheValueTable)
{
    struct Case
    {
        std::map<std::string, std::string> strings;
        std::u16string cheatWord;
        std::u16string frameRateWord;
        std::u16string notAWord;
    };
    // An empty table leaves the default words in place; in the second case the defaults must stop
    // working.
    const Case cases[] = {
        {{}, u"plomvi", u"kwz", u"abcdef"},
        {{{"cheat_word", "abcdef"}, {"frame_rate_word", "xy"}}, u"abcdef", u"xy", u"plomvi"},
    };
    for (const Case& c : cases) {
        services.strings = c.strings;
        ASSERT_TRUE(app.LoadContent());
        app.SetMode(&first, false);
        // The application is shared by both cases and the words toggle, so the checks compare with
        // the state before typing. The first case leaves both switched on and the second switches
        // them off.
        const bool cheat = app.IsCheatMode();
        const bool frameRate = app.IsFrameRateShown();
        Type(c.notAWord);
        // Types the frame rate word of the other case, which must do nothing here.
        Type(u"kwz" == c.frameRateWord ? u"xy" : u"kwz");
        EXPECT_EQ(app.IsCheatMode(), cheat);
        EXPECT_EQ(app.IsFrameRateShown(), frameRate);
        Type(c.cheatWord);
        EXPECT_NE(app.IsCheatMode(), cheat);
        Type(c.frameRateWord);
        EXPECT_NE(app.IsFrameRateShown(), frameRate);
    }
}
