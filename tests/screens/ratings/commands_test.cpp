/*
 * Sends commands, clicks and keys to the score table and checks the level, period, buttons and
 * screen that result. Most tests go through the fixture's Command, which waits for the table to
 * settle. Those that look at a request while it runs, or that leave the screen, call OnCommand
 * directly instead. The chosen level lives in the globals g_currentEpisode and g_currentLevel,
 * which the tests both set and read.
 */
#include <string>
#include <tuple>

#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_hint.h"
#include "engine/gui/gui_text.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "tests/engine/net/score_server_process.h"
#include "tests/screens/ratings/ratings_fixture.h"
#include "world/level/current_level.h"

namespace {

const GUIControl* Control(ModeRatings& ratings, int id)
{
    return ratings.GetControls().FindById(id);
}

std::u16string Title(ModeRatings& ratings)
{
    // A control that is missing or is not a text gives the placeholder, so a wrong layout shows up
    // as a failed comparison and not as a crash.
    const auto* title = dynamic_cast<const GUIText*>(Control(ratings, kRatingsTitle));
    return title ? title->GetText() : u"(no title)";
}

} // namespace

TEST_F(RatingsTest, LevelArrowsStepThroughTheEpisodesInARing)
{
    ScoreServerProcess server;
    ASSERT_TRUE(server.IsRunning());
    Open(server.GetAddress(), 1, 1);
    // Each tuple holds the starting level, the command and the level wanted. Stepping back from
    // 1-1 wraps to 4-10 and forward from 4-10 to 1-1; the next two cross an episode border, and
    // 3-5 to 3-6 is a plain step.
    for (const auto& [episode, levelNumber, command, wantEpisode, wantLevel] :
         {std::tuple(1, 1, kRatingsPreviousLevel, 4, 10),
          std::tuple(4, 10, kRatingsNextLevel, 1, 1),
          std::tuple(2, 1, kRatingsPreviousLevel, 1, 10),
          std::tuple(1, 10, kRatingsNextLevel, 2, 1), std::tuple(3, 5, kRatingsNextLevel, 3, 6)}) {
        // Setting the globals afresh makes each step independent of where the one before ended.
        g_currentEpisode = episode;
        g_currentLevel = levelNumber;
        Command(command);
        EXPECT_EQ(g_currentEpisode, wantEpisode) << episode << "-" << levelNumber;
        EXPECT_EQ(g_currentLevel, wantLevel) << episode << "-" << levelNumber;
    }
    EXPECT_EQ(Title(ratings), u"Level 3.6");
}

TEST_F(RatingsTest, TabsAndAllLevelsButtonsFollowTheChoice)
{
    ScoreServerProcess server;
    ASSERT_TRUE(server.IsRunning());
    Open(server.GetAddress());
    const auto enabled = [this](int id) { return Control(ratings, id)->IsEnabled(); };
    // The tab of the current period is the disabled one, and the same goes for the two all-levels
    // buttons: what can be pressed is what would change something.
    EXPECT_FALSE(enabled(kRatingsDaily));
    EXPECT_TRUE(enabled(kRatingsWeekly));
    EXPECT_TRUE(enabled(kRatingsAllLevelsOn));
    EXPECT_FALSE(enabled(kRatingsAllLevelsOff));

    Command(kRatingsAllTime);
    EXPECT_EQ(ratings.GetPeriod(), 2);
    EXPECT_TRUE(enabled(kRatingsDaily));
    EXPECT_FALSE(enabled(kRatingsAllTime));

    Command(kRatingsAllLevelsOn);
    EXPECT_TRUE(ratings.IsAllLevels());
    EXPECT_FALSE(enabled(kRatingsAllLevelsOn));
    EXPECT_TRUE(enabled(kRatingsAllLevelsOff));
    EXPECT_FALSE(Control(ratings, kRatingsPreviousLevel)->IsVisible());
    EXPECT_FALSE(Control(ratings, kRatingsNextLevel)->IsVisible());
    EXPECT_EQ(Title(ratings), u"Total");

    Command(kRatingsAllLevelsOff);
    EXPECT_TRUE(Control(ratings, kRatingsNextLevel)->IsVisible());
    EXPECT_EQ(Title(ratings), u"Level 2.3");

    // The period and level stay between visits; all levels do not.
    Command(kRatingsAllLevelsOn);
    ratings.OnCommand(kRatingsBack);
    // Ten frames are one second of fake time, which lets the screen be left before it is shown
    // again.
    Frames(10);
    app->SetMode(&ratings, false);
    WaitForTable();
    EXPECT_EQ(ratings.GetPeriod(), 2);
    EXPECT_FALSE(ratings.IsAllLevels());
    EXPECT_FALSE(enabled(kRatingsAllTime));
}

TEST_F(RatingsTest, TheCurrentTabAndCommandsDuringARequestStartNothing)
{
    ScoreServerProcess server({"--fault", "stall"});
    ASSERT_TRUE(server.IsRunning());
    Open(server.GetAddress());
    // Open has already waited for the stalled request to fail, so these are the failure rows.
    const size_t rows = ratings.GetRows().size();
    // The current period's tab: no new request, the failure rows stay.
    ratings.OnCommand(kRatingsDaily);
    // OnCommand does not wait, so a request started by the tab would still read as running here.
    EXPECT_EQ(ratings.GetRequestState(), ModeRatings::kRequestIdle);
    EXPECT_EQ(ratings.GetRows().size(), rows);

    ratings.OnCommand(kRatingsWeekly);
    ASSERT_EQ(ratings.GetRequestState(), ModeRatings::kRequestRunning);
    // None of these may act while the weekly request runs; the checks after the loop find the
    // weekly period, the single-level view and level 2-3 unchanged.
    for (int id : {kRatingsPreviousLevel, kRatingsNextLevel, kRatingsDaily, kRatingsAllTime,
                   kRatingsAllLevelsOn})
        ratings.OnCommand(id);
    EXPECT_EQ(ratings.GetPeriod(), 1);
    EXPECT_FALSE(ratings.IsAllLevels());
    EXPECT_EQ(g_currentEpisode, 2);
    EXPECT_EQ(g_currentLevel, 3);
    // This lets the weekly request end while the server still exists; the server goes with the
    // test body, before TearDown releases the screen.
    WaitForTable();
}

TEST_F(RatingsTest, ButtonsAndEscapeLeaveForTheLevelAndTheMap)
{
    Open("");
    ClickAt(Control(ratings, kRatingsPlay)->GetCentre());
    EXPECT_EQ(app->GetCurrentMode(), &levelScreen);

    app->SetMode(&ratings, false);
    WaitForTable();
    app->OnInput(kEventKeyDown, kKeyEscape);
    Frames(10);
    EXPECT_EQ(app->GetCurrentMode(), &mapScreen);
}

TEST_F(RatingsTest, HoveringAControlWithHelpShowsItInTheInformationBox)
{
    Open("");
    // The move event carries no position of its own, so the cursor is placed and a frame run
    // first, the same order ClickAt uses.
    services.cursor = Control(ratings, kRatingsAllLevelsOn)->GetCentre();
    Frames(1);
    app->OnInput(kEventMouseMove, 0);
    Frames(1);
    ASSERT_NE(ratings.GetHint(), nullptr);
    // The text is the value Open writes for the string rat_control013.
    EXPECT_EQ(ratings.GetHint()->GetText(), u"All levels");
    EXPECT_GT(ratings.GetHint()->GetCountdown(), 0.0f);
}
