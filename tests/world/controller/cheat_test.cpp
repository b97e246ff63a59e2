// Developer cheats: command words typed in cheat mode, the speed keys on
// the application's time scale, and nothing at all outside cheat mode.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/gui/gui_text.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "tests/support/fake_app_services.h"
#include "tests/support/recording_mode.h"
#include "tests/world/controller/controller_play_fixture.h"
#include "tests/world/level_end/level_end_fakes.h"
#include "world/level_end/level_end.h"
#include "world/level_end/level_end_sequence.h"
#include "world/level_end/score_post.h"

namespace {

class CheatTest : public ControllerPlayFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first. The frame after SetMode makes sure the mode is current
        // before a test types anything, because Notice() reads the controls of this mode.
        ControllerPlayFixture::SetUp();
        app.SetMode(&mode, false);
        clock.now += 16;
        app.Frame();
        ASSERT_EQ(app.GetCurrentMode(), &mode);
    }

    // Each character goes through the application, then to the controller.
    void Type(const std::string& text)
    {
        for (char c : text) {
            // The application must see the character first, since it is the one that recognises
            // the cheat word and switches the mode. The controller then gets the same character
            // and collects its own command words.
            app.OnInput(kEventCharacter, c);
            control.ApplyCheat(c);
        }
    }
    void CheatMode(bool on)
    {
        // The cheat word toggles, so it is typed only when the state differs from the one wanted;
        // typing it regardless could switch the mode the wrong way.
        if (app.IsCheatMode() != on)
            Type(kDefaultCheatWord);
        ASSERT_EQ(app.IsCheatMode(), on);
    }
    std::u16string Notice()
    {
        const auto& controls = mode.GetControls().GetControls();
        // The cast is unchecked and relies on the first control of the mode being the notice text.
        // With no controls the result is an empty string.
        return controls.empty() ? u"" : static_cast<GUIText*>(controls[0].get())->GetText();
    }

    // Declaration order matters: app is built from services and clock, and mode from the log in
    // services, so both must exist first and be destroyed last.
    FakeAppServices services;
    FakeClock clock;
    Application app{services, clock};
    RecordingMode mode{"game", services.log};
};

// The command words and keys go through the same path as in the other tests, so the unchanged
// state is due to the mode alone.
TEST_F(CheatTest, OutsideCheatModeNothingHappens)
{
    ASSERT_TRUE(Start(R"(resources="1,2,3")"));
    CheatMode(false);
    Type("res win loose trophy");
    for (int key : {kKeyPadAdd, kKeyPadAdd, kKeyPadSubtract})
        control.OnKeyDown(key);
    Frames(1);
    EXPECT_TRUE(control.IsRunning());
    EXPECT_EQ(level.resources, (std::array<int, 3>{1, 2, 3}));
    EXPECT_FALSE(control.IsTrophyCheat());
    EXPECT_EQ(app.GetTimeScale(), 1.0f);
    EXPECT_EQ(Notice(), u"");
}

TEST_F(CheatTest, ResourcesAreAddedUpToTheStorage)
{
    ASSERT_TRUE(Start(R"(resources="15,0,19")"));
    // Storage is set after Start, so that loading the level cannot replace it.
    level.storage = 20;
    CheatMode(true);
    // Capitals work as well as the small letters used in the other tests. Each resource is filled
    // to 20 from 15, 0 and 19, and the part that does not fit is not booked as lost.
    Type("RES");
    EXPECT_EQ(level.resources, (std::array<int, 3>{20, 20, 20}));
    EXPECT_EQ(economy.Lost(), (std::array<int, 3>{}));
    EXPECT_EQ(Notice(), u"Resource added");
    Type("re");
    EXPECT_EQ(Notice(), u"Resource added") << "an unfinished word does nothing";
}

// Both words end the level as won and differ only in the forced medal: 3 for win and 1 for loose.
// Neither sets the lost flag.
TEST_F(CheatTest, WinAndLooseEndTheLevelWonWithGoldOrBronze)
{
    const struct
    {
        const char* word;
        int result;
        const char16_t* notice;
    } cases[] = {{"win", 3, u"Cheat win"}, {"loose", 1, u"Cheat loose"}};
    // Cheat mode belongs to the application, not to the level, so switching it on once lasts
    // through every Start in the loop.
    CheatMode(true);
    for (const auto& c : cases) {
        ASSERT_TRUE(Start());
        Type(c.word);
        EXPECT_EQ(Notice(), c.notice);
        // The word only forces the end; a frame has to run before the level counts as decided.
        Frames(1);
        EXPECT_FALSE(control.IsRunning()) << c.word;
        EXPECT_FALSE(control.IsLost()) << c.word;
        const LevelEndRun run = control.DescribeRun();
        EXPECT_TRUE(run.forcedEnd && run.forcedByCheat) << c.word;
        EXPECT_EQ(run.forcedResult, c.result) << c.word;
        EXPECT_FALSE(run.lost) << c.word;
    }
    // Once decided, a cheat ends nothing more.
    Type("loose");
    EXPECT_EQ(control.DescribeRun().forcedResult, 1);
    // A new start clears the forced end, so a cheat cannot carry over into the next run.
    ASSERT_TRUE(Start());
    EXPECT_FALSE(control.DescribeRun().forcedByCheat);
}

// This word does not end the level. It sets a wish that DescribeRun passes on to the end sequence.
TEST_F(CheatTest, TrophyAsksForTheTrophyAtTheEnd)
{
    ASSERT_TRUE(Start());
    CheatMode(true);
    Type("trophy");
    EXPECT_TRUE(control.IsTrophyCheat());
    EXPECT_TRUE(control.DescribeRun().trophyCheat);
    EXPECT_TRUE(control.IsRunning());
    EXPECT_EQ(Notice(), u"Cheat trophy");
}

// Steps are 0.1 below normal speed and 0.5 above it, so 1.0 goes up to 1.5 but down to 0.9. The
// minus key does not go below 0.5, yet leaves a scale already lower, such as 0.3, as it is. The
// multiply key returns to 1.0.
TEST_F(CheatTest, SpeedKeysStepTheTimeScaleInTenths)
{
    CheatMode(true);
    const struct
    {
        float start;
        int key;
        float result;
    } cases[] = {
        {1.0f, kKeyPadAdd, 1.5f},      {1.5f, kKeyPadSubtract, 1.0f}, {1.0f, kKeyPadSubtract, 0.9f},
        {0.9f, kKeyPadAdd, 1.0f},      {0.5f, kKeyPadSubtract, 0.5f}, {0.3f, kKeyPadSubtract, 0.3f},
        {2.5f, kKeyPadMultiply, 1.0f}, {2.0f, kKeyPadSubtract, 1.5f}, {1.0f, kKeyPadDivide, 1.0f},
    };
    for (const auto& c : cases) {
        app.SetTimeScale(c.start);
        control.OnKeyDown(c.key);
        // The comparison is exact, so repeated steps must land on the same float as the literal
        // and may not gather rounding error.
        EXPECT_EQ(app.GetTimeScale(), c.result) << c.start << " key " << c.key;
    }
    app.SetTimeScale(1.0f);
    // Five presses lead from 1.0 to 0.5 and the sixth is absorbed by the lower limit. The six
    // presses up then go through 0.6, 0.7, 0.8, 0.9 and 1.0 to 1.5.
    for (int i = 0; i < 6; ++i)
        control.OnKeyDown(kKeyPadSubtract);
    EXPECT_EQ(app.GetTimeScale(), 0.5f);
    for (int i = 0; i < 6; ++i)
        control.OnKeyDown(kKeyPadAdd);
    EXPECT_EQ(app.GetTimeScale(), 1.5f);
}

// The end sequence told what the controller knows of the run.
class ControllerParty final : public LevelEndParty
{
public:
    explicit ControllerParty(LevelController& controller) : m_controller(controller) {}
    // Reporting the workers as idle and at home lets the sequence go on without waiting for them.
    bool AllWorkersIdle() override { return true; }
    bool SendWorkersHome() override { return true; }
    LevelEndRun DescribeRun() const override { return m_controller.DescribeRun(); }
    void OnLevelResult(const LevelEndResult& r) override { result = r; }
    bool IsHudFaded() const override { return false; }
    void ShowResultDialog() override {}

    // A copy of the reported result, so the test can read it after the sequence is done.
    LevelEndResult result;

private:
    LevelController& m_controller;
};

TEST_F(CheatTest, ACheatWinIsReportedAsSuchWithGoldAndTheTrophyShownAgain)
{
    FakeProgressStore store;
    RecordingAwards endAwards(store, bars);
    ScorePoster poster;
    LevelEnd end(store, endAwards, poster);
    ControllerParty party(control);
    LevelEndSequence sequence(end, party);
    control.SetLevelEnd(&sequence);
    ASSERT_TRUE(Start());
    CheatMode(true);
    // The trophy word has to come before the win, because the win decides the level.
    Type("trophy");
    Type("win");
    Frames(3);
    ASSERT_TRUE(sequence.IsProcessed());
    EXPECT_EQ(party.result.resultText, "cheatwin");
    EXPECT_EQ(party.result.medalCode, 3);
    EXPECT_FALSE(party.result.posted);
    // Trophy 0 is shown exactly once although its bit in the stored achievements stays clear: the
    // cheat affects the display and not the progress.
    EXPECT_EQ(std::count(bars.trophies.begin(), bars.trophies.end(), 0), 1);
    EXPECT_EQ(store.progress.achievements & 1u, 0u) << "achievement 0 is not earned by it";
    control.UnloadLevel();
    // The sequence is a local object while the controller belongs to the fixture and outlives it,
    // so the pointer must be taken back before the test returns.
    control.SetLevelEnd(nullptr);
}

} // namespace
