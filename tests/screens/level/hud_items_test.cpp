/*
 * Checks the parts of the HUD that are laid out, counted or removed during play: worker faces, the
 * medal notch, clocks, income, score, bars, labels and confirmations, and what is saved or cleared
 * with the level. Most tests set fields of the fixture's level or driver, call the HUD directly
 * and then step frames, since counters and removals advance with the frame. Controls made during
 * play appear both in a HUD list and in the world's control list, and have to leave both. Expected
 * numbers follow from the fixture's tables and the frame length.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/gui/gui_button.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_dialog.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_progress_bar.h"
#include "engine/gui/gui_rect.h"
#include "engine/gui/gui_text.h"
#include "tests/screens/level/level_fixture.h"
#include "tests/screens/level/textured_objects.h"
#include "world/level/mini_game_phase.h"

namespace {

// Compares addresses and never reads through the pointer, so it may be asked about a control that
// has already been removed.
bool InWorldList(ModeGame& game, const GUIControl* control)
{
    const auto& controls = game.GetWorldControls().GetControls();
    return std::any_of(controls.begin(), controls.end(),
                       [control](const auto& c) { return c.get() == control; });
}

TEST_F(LevelScreenTest, WorkerFacesSpreadAroundTheAnchorBelowTheTopEdge)
{
    struct Case
    {
        int idle;
        float firstX, lastX;
    };
    // Faces are 64 wide; one is centred, two touch, six overlap over 5/3 widths.
    for (const Case c :
         {Case{1, 0.0f, 0.0f}, Case{2, -32.0f, 32.0f}, Case{6, -160.0f / 3.0f, 160.0f / 3.0f}}) {
        SCOPED_TRACE(c.idle);
        game.Hud().SetFacesAnchor({0.0f, 0.0f});
        game.Hud().LayoutWorkerFaces(c.idle);
        EXPECT_NEAR(game.Hud().GetFace(0)->GetCentre().x, c.firstX, 0.01f);
        EXPECT_NEAR(game.Hud().GetFace(c.idle - 1)->GetCentre().x, c.lastX, 0.01f);
        EXPECT_FLOAT_EQ(game.Hud().GetFace(0)->GetCentre().y, 72.0f);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(game.Hud().GetFace(i)->IsVisible(), i < c.idle) << i;
    }
    // 384 - 52 - 1.5 x 64 on the 1024 x 768 screen.
    game.Hud().SetFacesAnchor({0.0f, 1000.0f});
    // The anchor's 1000 is cut down to 236, and the face sits 72 above that, at 308.
    game.Hud().LayoutWorkerFaces(1);
    EXPECT_FLOAT_EQ(game.Hud().GetFace(0)->GetCentre().y, 236.0f + 72.0f);
    // A mini game shows no faces, whatever the count.
    level.mode = Level::kModeMiniGame;
    game.Hud().LayoutWorkerFaces(3);
    EXPECT_FALSE(game.Hud().GetFace(0)->IsVisible());
}

TEST_F(LevelScreenTest, MedalNotchMarksTheGoldTimeAndGoesWhenItRunsOut)
{
    struct Case
    {
        int hard, norm;
        float frac;
    };
    const GUIProgressBar* bar = game.Hud().GetLevelTimeBar();
    const Rect rect = bar->GetRect();
    const float height = std::fabs(rect.y1 - rect.y2);
    // The expected shares fit 0.01 + 0.98 x hard / norm, which keeps the notch off the bar's ends:
    // 60 of 240 gives 0.01 + 0.245 = 0.255, and 0 gives 0.01.
    for (const Case c : {Case{120, 240, 0.5f}, Case{60, 240, 0.255f}, Case{0, 240, 0.01f}}) {
        SCOPED_TRACE(c.hard);
        level.timeHard = c.hard;
        level.timeNorm = c.norm;
        game.Hud().StartLevelTimer(c.norm);
        // The share is taken from the edge with the larger y, so a longer gold time puts the notch
        // nearer the smaller one. Minimum and absolute value make this hold for either order of y1
        // and y2.
        EXPECT_NEAR(game.Hud().GetNotch()->GetCentre().y,
                    std::min(rect.y1, rect.y2) + (1.0f - c.frac) * height, 0.01f);
        EXPECT_FLOAT_EQ(game.Hud().GetNotch()->GetCentre().x, rect.x1);
        EXPECT_EQ(game.Hud().GetNotch()->IsVisible(), c.hard > 0);
    }

    // Gold lasts 1 s of the 2 s: the notch is there after nine frames of 100 ms and gone after the
    // tenth. The frames that follow must not report the end of the gold time again.
    level.timeHard = 1;
    level.timeNorm = 2;
    game.Hud().StartLevelTimer(2);
    BeginPlay();
    Run(9, 100);
    EXPECT_TRUE(game.Hud().GetNotch()->IsVisible());
    Run(1, 100);
    EXPECT_FALSE(game.Hud().GetNotch()->IsVisible());
    Run(5, 100);
    EXPECT_EQ(driver.Count("golden_time"), 1);

    // Without a normal time there is no share to place the notch by, so it hides.
    level.timeNorm = 0;
    game.Hud().StartLevelTimer(2);
    EXPECT_FALSE(game.Hud().GetNotch()->IsVisible());
}

TEST_F(LevelScreenTest, SavedClocksAreRestored)
{
    // Times left in the level, in milliseconds, are taken over when the timers start; the
    // arguments are lengths in seconds.
    level.levelTime = 100000;
    level.periodTime = 4000;
    level.bonusTime = 30000;
    game.Hud().StartLevelTimer(240);
    game.Hud().StartBonusTimer(100);
    EXPECT_EQ(game.GetLevelTime(), 100000);
    EXPECT_EQ(game.GetPeriodTime(), 4000);
    EXPECT_EQ(game.GetBonusTime(), 30000);
    // With nothing saved the clock starts at 0 and drops the 30000 it held.
    level.bonusTime = 0;
    game.Hud().StartBonusTimer(100);
    EXPECT_EQ(game.GetBonusTime(), 0);
}

TEST_F(LevelScreenTest, PeriodBooksItsIncomeWhenItCompletes)
{
    level.income = {2, 0, 0};
    BeginPlay();
    Run(1);
    // A resource with income shows its text; one with 0 stays hidden.
    EXPECT_TRUE(game.GetControls().FindById(50)->IsVisible());
    EXPECT_FALSE(game.GetControls().FindById(51)->IsVisible());
    // The period is still open after 9.9 s of frames and closes within the next 200 ms. It books
    // once and starts over, so its clock is below 1000 again.
    Run(99, 100);
    EXPECT_EQ(driver.Count("income"), 0);
    Run(2, 100);
    EXPECT_EQ(driver.Count("income"), 1);
    EXPECT_LT(game.GetPeriodTime(), 1000);
}

TEST_F(LevelScreenTest, CountersShowWhatTheLevelReports)
{
    // The calls go through the base class, as from a caller that knows no more than this
    // interface.
    LevelScreen& screen = game;
    screen.ShowResource(1, 17);
    screen.ShowResourceLost(2, 4);
    screen.ShowIncome(0, 3);
    screen.ShowIncome(2, 0);
    EXPECT_EQ(dynamic_cast<GUIText*>(game.GetControls().FindById(41))->GetText(), u"17");
    EXPECT_EQ(dynamic_cast<GUIText*>(game.GetControls().FindById(50))->GetText(), u"+3");
    EXPECT_TRUE(game.GetControls().FindById(50)->IsVisible());
    EXPECT_FALSE(game.GetControls().FindById(52)->IsVisible());
    // Index 3 lies past the three resources and must do no harm; likewise an id with no bonus
    // counts as not running below.
    screen.ShowResource(3, 1);
    EXPECT_FALSE(screen.IsBonusRunning(0));
    game.Hud().UseBonus(0);
    EXPECT_TRUE(screen.IsBonusRunning(0));
    EXPECT_FALSE(screen.IsBonusRunning(6));
}

TEST_F(LevelScreenTest, ScoreCountsUpToWhatTheGainsBring)
{
    game.Hud().SetScore(0);
    game.Hud().ShowGainLabel(1100, {0.0f, 0.0f});
    BeginPlay();
    // The gain reaches the target only when its label has finished. The limit of 200 frames ends
    // the loop if that fails, and the assertion then reports it.
    for (int frame = 0; frame < 200 && game.Hud().GetScoreTarget() == 0; ++frame)
        Run(1);
    ASSERT_EQ(game.Hud().GetScoreTarget(), 1100);
    EXPECT_TRUE(game.Hud().GetGainItems().empty());
    EXPECT_EQ(game.Hud().GetShownScore(), 0);
    // The shown score follows in steps: the first frame of counting brings 100 of the 1100. It
    // must later stop at the target without passing it.
    Run(1);
    EXPECT_EQ(game.Hud().GetShownScore(), 100);
    for (int frame = 0; frame < 100; ++frame) {
        Run(1);
        ASSERT_LE(game.Hud().GetShownScore(), 1100);
    }
    EXPECT_EQ(game.Hud().GetShownScore(), 1100);
    EXPECT_EQ(game.Hud().GetScoreText()->GetText(), u"Score: 1100");

    game.Hud().ShowGainLabel(5, {0.0f, 0.0f});
    for (int frame = 0; frame < 200 && game.Hud().GetScoreTarget() == 1100; ++frame)
        Run(1);
    // Even with no time passed the count moves by at least 1, from 1100 towards 1105, so small
    // gains are not stuck.
    game.Hud().CountScore(0.0f);
    EXPECT_EQ(game.Hud().GetShownScore(), 1101);
    // A negative score is shown as 0.
    game.Hud().SetScore(-20);
    game.Hud().CountScore(16.0f);
    EXPECT_EQ(game.Hud().GetShownScore(), 0);
}

TEST(LevelHudScoreTest, TheScoreGoesWhereTheLayoutPlacesIt)
{
    // The level and the lists are declared before the HUDs that refer to them, so they are
    // destroyed after them.
    Level level;
    GUIControlList world;
    GUIControlList placed;
    GUIText* layoutText =
        placed.Add(std::make_unique<GUIText>(hud::kScore, 300.0f, 330.0f, 150.0f, 40.0f, 1, 22.0f));
    LevelHud hud(placed, world, level);
    hud.Build();
    ASSERT_EQ(hud.GetScoreText(), layoutText);
    hud.SetScore(42);
    // No string table is loaded in this test, so the label in front of the colon is empty; with
    // the fixture's table it reads "Score: 1100".
    EXPECT_EQ(layoutText->GetText(), u": 42");
    EXPECT_FLOAT_EQ(layoutText->GetRect().x1, 300.0f);

    // Without one the HUD makes its own.
    GUIControlList bare;
    LevelHud own(bare, world, level);
    own.Build();
    ASSERT_NE(own.GetScoreText(), nullptr);
    EXPECT_EQ(own.GetScoreText()->GetId(), 0);
}

TEST_F(LevelScreenTest, ConfirmationsReplaceTheirIdAndLeaveAfterTheirFade)
{
    const size_t before = game.GetWorldControls().GetControls().size();
    game.Hud().ShowCommandResult(true, {0.0f, 0.0f}, 7);
    // The same id again takes the place of the first confirmation, so two remain from three calls
    // and the front one is at x = 10. Its width of 20 comes from the fixture's value table.
    game.Hud().ShowCommandResult(false, {10.0f, 0.0f}, 7);
    game.Hud().ShowCommandResult(true, {20.0f, 0.0f}, 8);
    ASSERT_EQ(game.Hud().GetConfirmations().size(), 2u);
    EXPECT_EQ(game.GetWorldControls().GetControls().size(), before + 2);
    const GUIControl* kept = game.Hud().GetConfirmations().front();
    EXPECT_FLOAT_EQ(kept->GetCentre().x, 10.0f);
    EXPECT_FLOAT_EQ(std::fabs(kept->GetRect().x2 - kept->GetRect().x1), 20.0f);
    BeginPlay();
    Run(10, 100);
    EXPECT_TRUE(game.Hud().GetConfirmations().empty());
    EXPECT_FALSE(InWorldList(game, kept));
}

TEST_F(LevelScreenTest, ObstacleBarsCountTheWorkAndLeaveWhenDone)
{
    driver.workTimeFactor = 2.0f;
    // The driver's factor stretches 1 s of work to 2000 ms. The control's id is 10000 plus the
    // object's, here 10005.
    GUIProgressBar* bar = game.Hud().AddObstacleBar(5, 1.0f, {0.0f, 0.0f});
    EXPECT_EQ(bar->GetId(), 10005);
    EXPECT_EQ(game.Hud().GetObstacleProgress(5), 2000);
    // Progress is the time left, and 0 for an object without a bar. Id 0 gives 0 as well, except
    // while dragging, when it gives 10000.
    EXPECT_EQ(game.Hud().GetObstacleProgress(9), 0);
    EXPECT_EQ(game.Hud().GetObstacleProgress(0), 0);
    driver.dragging = true;
    EXPECT_EQ(game.Hud().GetObstacleProgress(0), 10000);

    BeginPlay();
    game.Hud().FadeObstacleBar(5);
    // Read after BeginPlay has used up its own frames, so that exactly ten frames of 16 ms, 160
    // ms, lie between the two readings.
    const int before = game.Hud().GetObstacleProgress(5);
    Run(10);
    EXPECT_EQ(game.Hud().GetObstacleProgress(5), before - 160);
    // Two more seconds exceed the work left, and the bar leaves the HUD's list and the world's.
    Run(20, 100);
    EXPECT_TRUE(game.Hud().GetObstacleBars().empty());
    EXPECT_FALSE(InWorldList(game, bar));
    EXPECT_EQ(game.Hud().GetObstacleProgress(5), 0);
}

TEST_F(LevelScreenTest, FloatingLabelRisesAndLeaves)
{
    game.Hud().AddFloatingLabel(u"+3", {100.0f, 0.0f});
    ASSERT_EQ(game.Hud().GetLabels().size(), 1u);
    const GUIControl* label = game.Hud().GetLabels().front();
    const float start = label->GetCentre().y;
    BeginPlay();
    Run(10, 100);
    EXPECT_GT(label->GetCentre().y, start);
    Run(50, 100);
    EXPECT_TRUE(game.Hud().GetLabels().empty());
}

TEST_F(LevelScreenTest, MiniGameBarsFollowTheirCountersAndTheLastLifeLoses)
{
    level.mode = Level::kModeMiniGame;
    level.phaseTotal = 5;
    level.health = 3;
    level.phases.push_back(MiniGamePhase{});
    level.phases.front().count = 5;
    // Set-up entered the screen as a normal level. Entering again makes the HUD take the mini
    // game's mode, counters and phases set above.
    game.Enter();
    Settle();
    BeginPlay();
    GUIProgressBar* targets = dynamic_cast<GUIProgressBar*>(game.GetControls().FindById(75));
    ASSERT_TRUE(targets->IsVisible());
    // One target is worth 1000 units of the bar, so five fill 5000.
    EXPECT_FLOAT_EQ(targets->GetRemaining(), 5000.0f);
    EXPECT_FALSE(game.Hud().GetPeriodBar()->IsVisible());

    game.DecrementPhaseCounter();
    EXPECT_EQ(game.Hud().GetTargetCounter(), 4);
    Run(1);
    // The counter drops at once, the bar follows at 48 units for a 16 ms frame. The 1000 units
    // take 21 frames, well within the 41 run here.
    EXPECT_FLOAT_EQ(targets->GetRemaining(), 5000.0f - 48.0f);
    Run(40);
    EXPECT_FLOAT_EQ(targets->GetRemaining(), 4000.0f);
    // Pushed below its counter, to 2000, the bar is back at 4000 with the next frame.
    targets->Advance(2000.0f);
    Run(1);
    EXPECT_FLOAT_EQ(targets->GetRemaining(), 4000.0f);

    // The third hit uses up the health of 3 and reports the loss; a further hit must not report it
    // twice.
    for (int hit = 0; hit < 3; ++hit)
        game.Hud().OnHeroHit();
    EXPECT_EQ(driver.Count("lost"), 1);
    driver.stateTime = 0.0f;
    game.Hud().OnHeroHit();
    EXPECT_EQ(driver.Count("lost"), 1);
}

TEST_F(LevelScreenTest, SavedLevelGetsTheRunningBarsTrophiesAndObjectives)
{
    BeginPlay();
    game.Hud().AddObstacleBar(12, 2.0f, {0.0f, 0.0f});
    game.Hud().UseBonus(1);
    Run(10);
    game.QueueTrophy(3);
    game.QueueTrophy(9);
    AddTexturedObject(level, 7, ObjectClass::Plain, 1);
    AddTexturedObject(level, 8, ObjectClass::Plain, 1);
    // Ids that name no object of the level are dropped, so 9 is absent from the text below.
    game.RebuildObjectives({7, 8, 9}); // 9 is no object of the level
    std::string out = "<level>\n";
    game.WriteLevelState(out);
    // Elements come in a fixed order: obstacles, bonuses, trophies, objectives. Ten frames of 16
    // ms give cur 160, and the table's 20 s give the bonus its max of 20000.
    EXPECT_EQ(out, "<level>\n"
                   "<obstacle id=\"12\" cur=\"160\" max=\"2000\"/>\n"
                   "<bonus id=\"1\" cur=\"160\" max=\"20000\"/>\n"
                   "<trophy id=\"3\"/>\n<trophy id=\"9\"/>\n"
                   "<objective id=\"7\"/>\n<objective id=\"8\"/>\n");
}

TEST_F(LevelScreenTest, LevelUnloadHidesTheHudAndEmptiesItsLists)
{
    BeginPlay();
    game.Hud().UseBonus(0);
    game.Hud().AddFloatingLabel(u"+1", {0.0f, 0.0f});
    game.Hud().AddObstacleBar(3, 2.0f, {0.0f, 0.0f});
    game.Hud().LayoutWorkerFaces(2);
    game.OpenPauseMenu();
    game.QueueTrophy(4);

    // Everything above is set up so that the reset has something to undo. Timers, buttons and
    // faces stay as hidden controls, while labels, obstacle bars and trophies are emptied from
    // their lists.
    game.ResetLevelHud();
    EXPECT_FALSE(game.GetPauseMenu()->IsVisible());
    EXPECT_FALSE(game.GetStartText()->IsVisible());
    EXPECT_FALSE(game.GetDimmer()->IsVisible());
    EXPECT_FALSE(game.Hud().GetBonusTimer(0)->IsVisible());
    EXPECT_EQ(game.Hud().GetBonusTimer(0)->GetChangerCount(), 0u);
    EXPECT_FALSE(game.Hud().GetBonusButton(0)->IsVisible());
    EXPECT_FALSE(game.Hud().GetFace(0)->IsVisible());
    EXPECT_TRUE(game.Hud().GetLabels().empty());
    EXPECT_TRUE(game.Hud().GetObstacleBars().empty());
    EXPECT_TRUE(game.GetTrophies().empty());
    EXPECT_EQ(game.GetLevelTime(), 0);
    EXPECT_EQ(game.GetBonusTime(), 0);
}

} // namespace
