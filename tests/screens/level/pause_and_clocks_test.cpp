/*
 * Checks that the level screen's clocks and its pause menu hold and release the game together. The
 * tests drive the screen through keys, clicks and frames, then read the outcome from the screen
 * itself, from the fixture's driver, which logs what the level was asked to do, and from the
 * level's elapsed time. Time passes only through Run and Settle, so a value read between two calls
 * is exact. Many checks compare a reading taken before some frames with one taken after, and
 * BeginPlay has to come first wherever the level must be running.
 */
#include "engine/gui/gui_dialog.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_progress_bar.h"
#include "engine/gui/gui_text.h"
#include "engine/platform/key_table.h"
#include "tests/screens/level/level_fixture.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

namespace {

// Ten frames are worth 160 in normal play, 16 a frame. The relaxed flag slows the level clock
// alone, 160 * 0.666 = 106.56, and a stopped clock halts it alone, while the period bar and the
// meter keep full speed. A pause menu, start prompt or message holds all three.
TEST_F(LevelScreenTest, ClocksRunOnlyInPlayAndAtTheirOwnSpeeds)
{
    enum Hold
    {
        kNone,
        kPauseMenu,
        kStartPrompt,
        kDimmer
    };
    struct Case
    {
        const char* name;
        bool relaxed;
        bool clockStopped;
        Hold hold;
        float level, period, meter;
    };
    const Case cases[] = {
        {"normal", false, false, kNone, 160.0f, 160.0f, 160.0f},
        {"relaxed", true, false, kNone, 106.56f, 160.0f, 160.0f},
        {"stopped clock", false, true, kNone, 0.0f, 160.0f, 160.0f},
        {"pause menu", false, false, kPauseMenu, 0.0f, 0.0f, 0.0f},
        {"start prompt", false, false, kStartPrompt, 0.0f, 0.0f, 0.0f},
        {"dimmer", false, false, kDimmer, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Enter();
        Settle();
        // The start prompt case must skip this, since beginning to play is what takes the prompt
        // away.
        if (c.hold != kStartPrompt)
            BeginPlay();
        // Both settings are written in every case, so a relaxed or stopped case can't leak into
        // the next one.
        CurrentProgress()->flags = c.relaxed ? kProgressRelaxed : 0;
        driver.clockStopped = c.clockStopped;
        if (c.hold == kPauseMenu) {
            Key(kKeyEscape);
            Settle();
        }
        // A shown message is what brings up the dimmer, so this case needs no key or click.
        if (c.hold == kDimmer) {
            MessageRecord bubble;
            bubble.values = {1, 0, 4, 0, 0, 0, 0};
            game.ShowMessage(bubble);
        }
        // One frame passes under the new settings before the starting values are read, so the
        // differences cover just the ten frames below.
        Run(1);
        const float level0 = LevelElapsed();
        const float period0 = game.Hud().GetPeriodBar()->GetValue();
        const float meter0 = game.Hud().GetMeter()->GetValue();
        Run(10);
        // The tolerance absorbs the rounding of ten float additions, such as ten steps of 10.656.
        EXPECT_NEAR(LevelElapsed() - level0, c.level, 0.01f);
        EXPECT_NEAR(game.Hud().GetPeriodBar()->GetValue() - period0, c.period, 0.01f);
        EXPECT_NEAR(game.Hud().GetMeter()->GetValue() - meter0, c.meter, 0.01f);
        // The same screen is entered again for the next case, so both holds are put away here,
        // whichever of them was used.
        game.GetPauseMenu()->Hide();
        game.HideMessage();
    }
}

TEST_F(LevelScreenTest, EscapeOpensThePauseMenuSavingTheLevelAndClosesIt)
{
    BeginPlay();
    ASSERT_TRUE(game.IsInPlay());
    Key(kKeyEscape);
    EXPECT_TRUE(game.GetPauseMenu()->IsVisible());
    // Read before any Settle: the save belongs to opening the menu and doesn't wait for its fade.
    EXPECT_EQ(driver.Count("save"), 1);
    Settle();
    // Taken after the menu has settled, so the frames below must add nothing and exact equality is
    // right even for the float.
    const int ticks = driver.ticks;
    const float elapsed = LevelElapsed();
    Run(5);
    EXPECT_EQ(driver.ticks, ticks);
    EXPECT_EQ(LevelElapsed(), elapsed);
    EXPECT_TRUE(game.IsPaused());

    Key(kKeyEscape);
    EXPECT_FALSE(game.GetPauseMenu()->IsVisible());
    // Still one: closing the menu doesn't save a second time.
    EXPECT_EQ(driver.Count("save"), 1);
    Run(3);
    EXPECT_GT(driver.ticks, ticks);
    EXPECT_GT(LevelElapsed(), elapsed);
}

TEST_F(LevelScreenTest, PauseButtonOpensTheMenuAndItsButtonsFireOnce)
{
    BeginPlay();
    Click(game.GetControls().FindById(16));
    ASSERT_TRUE(game.GetPauseMenu()->IsVisible());
    EXPECT_EQ(driver.Count("save"), 1);
    Settle();
    // A game file is put in place by hand so that its removal by the restart can be seen below.
    ASSERT_TRUE(WriteGameFile("saved level"));
    Click(PauseButton(1001));
    Settle();
    // Settle has run several frames since the click, so a count of one also shows that the
    // button's result was not handled again on a later frame.
    EXPECT_EQ(driver.Count("restart"), 1);
    EXPECT_FALSE(HasGameFile());
    EXPECT_FALSE(game.GetPauseMenu()->IsVisible());

    Click(game.GetControls().FindById(16));
    Settle();
    // Button 1000 resumes: the menu goes and the next frame is in play again.
    Click(PauseButton(1000));
    EXPECT_FALSE(game.GetPauseMenu()->IsVisible());
    Run(1);
    EXPECT_TRUE(game.IsInPlay());
}

// The result is set while the menu is still fading in. After one frame it has had no effect, yet
// it isn't lost: once the fade is over the restart happens, and just once.
TEST_F(LevelScreenTest, RestartWaitsUntilThePauseMenuHasFadedIn)
{
    BeginPlay();
    game.OpenPauseMenu();
    game.GetPauseMenu()->SetPendingResult(1001);
    Run(1);
    EXPECT_EQ(driver.Count("restart"), 0);
    EXPECT_TRUE(game.GetPauseMenu()->IsVisible());
    Settle();
    EXPECT_EQ(driver.Count("restart"), 1);
}

TEST_F(LevelScreenTest, UnknownDialogResultIsTakenOnce)
{
    BeginPlay();
    Key(kKeyEscape);
    Settle();
    // A result that the screen has no action for. It must still be reset to 0, or it would be
    // found again on the following frames, and the menu has to stay open.
    game.GetPauseMenu()->SetPendingResult(1046);
    Run(1);
    EXPECT_EQ(game.GetPauseMenu()->GetPendingResult(), 0);
    EXPECT_TRUE(game.GetPauseMenu()->IsVisible());
}

TEST_F(LevelScreenTest, DeactivationInPlayShowsTheMenuAtOnceAndSavesOnce)
{
    BeginPlay();
    app->OnActivate(false);
    EXPECT_TRUE(game.GetPauseMenu()->IsVisible());
    // No changer is left on the menu, so it stands there complete without a fade, and no frame had
    // to run for it.
    EXPECT_EQ(game.GetPauseMenu()->GetChangerCount(), 0u);
    EXPECT_TRUE(game.IsPaused());
    EXPECT_EQ(driver.Count("save"), 1);

    app->OnActivate(true);
    // The menu is already open at this second loss of focus, so the count of saves stays at one.
    app->OnActivate(false);
    EXPECT_EQ(driver.Count("save"), 1);
}

TEST_F(LevelScreenTest, EndedLevelIsNotSavedByThePauseMenu)
{
    BeginPlay();
    // A state time above zero makes the level count as ended. The menu still opens, but the save
    // is left out.
    driver.stateTime = 10.0f;
    Key(kKeyEscape);
    EXPECT_TRUE(game.GetPauseMenu()->IsVisible());
    EXPECT_EQ(driver.Count("save"), 0);
}

TEST_F(LevelScreenTest, ClickOnTheStartPromptStartsPlayAndReachesTheLevel)
{
    ASSERT_TRUE(game.GetStartText()->IsVisible());
    EXPECT_TRUE(game.IsPaused());
    const float elapsed = LevelElapsed();
    Run(3);
    // Exact equality again: the prompt holds the level clock completely.
    EXPECT_EQ(LevelElapsed(), elapsed);

    BeginPlay();
    EXPECT_FALSE(game.GetStartText()->IsVisible());
    // The press that dismisses the prompt is also passed on to the level, so the driver has logged
    // one press.
    EXPECT_EQ(driver.Count("down"), 1);
    Run(3);
    EXPECT_FALSE(game.IsPaused());
    EXPECT_GT(LevelElapsed(), elapsed);
}

TEST_F(LevelScreenTest, HudFadesOutOnceTheLevelHasEnded)
{
    BeginPlay();
    // The state time is taken straight off the alpha, the top byte of the colour: 100 gives 155
    // and 254 gives 1, which does not yet count as faded.
    for (float t : {0.0f, 100.0f, 254.0f}) {
        driver.stateTime = t;
        Run(1);
        EXPECT_EQ(game.GetControls().FindById(40)->GetColour() >> 24,
                  static_cast<uint32_t>(255 - t))
            << t;
        EXPECT_FALSE(game.IsHudFaded());
    }
    // Past 255 the alpha must stop at 0. Without the limit, 255 - 300 = -45 would wrap round in
    // the byte and show the controls again.
    driver.stateTime = 300.0f;
    Run(1);
    EXPECT_EQ(game.GetControls().FindById(40)->GetColour() >> 24, 0u);
    EXPECT_TRUE(game.IsHudFaded());
}

} // namespace
