// What a level start, a draw and an unload tell the level screen.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/world/controller/controller_play_fixture.h"

namespace {

// Logs the screen calls of a start in their order.
class StartScreen final : public ControllerScreen
{
public:
    // Each override on this screen adds a short text to log instead of drawing, so a test can
    // compare a whole start as one vector of strings.
    void ShowStartOverlay() override { log.push_back("overlay"); }
    void ResetHud() override { log.push_back("reset hud"); }
    void StartLevelTimer(int seconds) override { log.push_back("level clock " + Number(seconds)); }
    void StartBonusTimer(int seconds) override { log.push_back("bonus clock " + Number(seconds)); }
    // The float and the position are dropped, so a search for "bar 10" finds the bar of obstacle
    // 10 whatever its fill or place.
    void AddObstacleBar(int id, float, Vec2) override { log.push_back("bar " + Number(id)); }
    void ShowLevelNumber(int episode, int number) override
    {
        log.push_back("number " + Number(episode) + "." + Number(number));
    }
    void SetScore(int score) override { log.push_back("score " + Number(score)); }
    void ResetLevelHud() override { log.push_back("unload hud"); }
    void DrawWorldControls() override { log.push_back("world controls"); }
    // The text is appended, because out belongs to the caller and may already hold other XML. With
    // savedState left empty nothing is added.
    void WriteLevelState(std::string& out) const override { out += savedState; }

    static std::string Number(int value) { return std::to_string(value); }
    std::vector<std::string> log;
    std::string savedState;
};

class LevelStartHudTest : public ControllerPlayFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up ends this one too, so the screen is not handed to a
        // level that was not prepared.
        ASSERT_NO_FATAL_FAILURE(ControllerPlayFixture::SetUp());
        level.SetScreen(&screen);
    }
    void TearDown() override
    {
        ControllerPlayFixture::TearDown();
        // The screen is a member of this derived class and dies before the base part of the
        // fixture, so the level has to let go of the pointer here.
        level.SetScreen(nullptr);
    }

    StartScreen screen;
};

TEST_F(LevelStartHudTest, AStartResetsTheHudStartsItsClocksThenShowsTheNumberAndScore)
{
    g_currentLevel = 1;
    ASSERT_TRUE(Start(R"(time_norm="90" bonus_speed="60")"));
    // The order matters as much as the values. The old HUD is unloaded first, 90 and 60 come from
    // the two attributes above, and the score is the last call.
    const std::vector<std::string> expected = {"unload hud",     "overlay",        "reset hud",
                                               "level clock 90", "bonus clock 60", "number 1.1",
                                               "score 0"};
    EXPECT_EQ(screen.log, expected);
}

TEST_F(LevelStartHudTest, AResumedLevelReplaysItsBarsAfterTheHudIsReset)
{
    ASSERT_TRUE(Start());
    screen.savedState = R"(<obstacle id="10" cur="500" max="2000"/>)";
    std::string text;
    ASSERT_TRUE(level.WriteXml(text));
    host.save = text;
    // Without this, the search below would find the "reset hud" of the first start instead of the
    // one made by the resume.
    screen.log.clear();
    control.SetResumeSavedLevel(true);
    ASSERT_TRUE(control.LoadAndStart());
    const auto reset = std::find(screen.log.begin(), screen.log.end(), "reset hud");
    const auto bar = std::find(screen.log.begin(), screen.log.end(), "bar 10");
    ASSERT_NE(reset, screen.log.end());
    ASSERT_NE(bar, screen.log.end()) << "the saved bar is replayed";
    EXPECT_LT(reset, bar) << "the reset would remove it";
}

TEST_F(LevelStartHudTest, TheScreensLevelControlsAreDrawnWithTheLevelAndItsUnloadHidesTheHud)
{
    ASSERT_TRUE(Start());
    screen.log.clear();
    control.Draw(16.0f);
    EXPECT_EQ(screen.log, std::vector<std::string>{"world controls"});
    screen.log.clear();
    control.UnloadLevel();
    EXPECT_EQ(screen.log, std::vector<std::string>{"unload hud"});
}

} // namespace
