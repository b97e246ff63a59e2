/*
 * Checks the bonus part of the level's HUD: where the buttons sit along the meter, when they can
 * be bought, and how a bonus runs, restarts and ends. The tests set the meter or a timer close to
 * a limit, let the HUD update, and read the controls, the counters in level and the calls recorded
 * by driver. Some go through OnCommand, which charges the price; others call UseBonus directly and
 * leave the cost out of it.
 */
#include <cmath>

#include "engine/gui/gui_button.h"
#include "engine/gui/gui_progress_bar.h"
#include "engine/gui/gui_rect.h"
#include "tests/screens/level/level_fixture.h"
#include "world/tables/profile_progress.h"

namespace {

// The meter's centre is (0, -310), it is 600 x 20; buttons are 40 x 40.
TEST_F(LevelScreenTest, BonusButtonsSitWhereTheMeterReachesTheirCost)
{
    struct Case
    {
        bool wide;
        int bonus; // cost 25 or 50 of bonus_speed 100
        Vec2 corner;
    };
    // The narrow meter runs from x -300 to 300. Cost 25 of 100 is reached at -150 and cost 50 at
    // 0, and each button's left edge is 16 before that. In the wide case x stays at -34 and the
    // cost counts along the meter's height of 20, so a quarter more raises the button by 5.
    const Case cases[] = {
        {false, 0, {-166.0f, -318.0f}},
        {false, 1, {-16.0f, -318.0f}},
        {true, 0, {-34.0f, -335.0f}},
        {true, 1, {-34.0f, -330.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wide << " " << c.bonus);
        game.Hud().ShowStartOverlay(c.wide);
        const GUIButton* button = game.Hud().GetBonusButton(c.bonus);
        ASSERT_TRUE(button->IsVisible());
        // Taking the minimum and maximum makes the check independent of which corner the rectangle
        // stores first.
        EXPECT_FLOAT_EQ(std::fmin(button->GetRect().x1, button->GetRect().x2), c.corner.x);
        EXPECT_FLOAT_EQ(std::fmax(button->GetRect().y1, button->GetRect().y2), c.corner.y);
        const Vec2 timer = game.Hud().GetBonusTimer(c.bonus)->GetCentre();
        EXPECT_FLOAT_EQ(timer.x, button->GetCentre().x - 4.0f);
        EXPECT_FLOAT_EQ(timer.y, button->GetCentre().y + 16.0f);
    }
    EXPECT_FALSE(game.Hud().GetBonusButton(2)->IsVisible());
    // Without a bonus speed there is no meter to fill, so control 73 and the buttons are hidden.
    level.bonusSpeed = 0;
    game.Hud().ShowStartOverlay(false);
    EXPECT_FALSE(game.Hud().GetBonusButton(0)->IsVisible());
    EXPECT_FALSE(game.GetControls().FindById(73)->IsVisible());
}

TEST_F(LevelScreenTest, BonusButtonIsEnabledWhenTheMeterHoldsItsCost)
{
    level.bonusCost = {25, 50, 0, 0, 60, 70};
    game.Hud().ShowStartOverlay(false);
    GUIButton* button = game.Hud().GetBonusButton(0);
    GUIProgressBar* meter = game.Hud().GetMeter();
    // Advance adds to the value, so the present one is subtracted to land on 24999. A cost of 25
    // is 25000 on the meter, which leaves it one short.
    meter->Advance(24999.0f - meter->GetValue());
    game.Hud().UpdateBonusButtons();
    EXPECT_EQ(button->GetOverlayColour() >> 24, 127u);
    EXPECT_EQ(driver.Count("bonus_avail"), 0);
    meter->Advance(1.0f);
    game.Hud().UpdateBonusButtons();
    // The second update finds the button already enabled and must not play the sound again.
    game.Hud().UpdateBonusButtons();
    EXPECT_EQ(button->GetOverlayColour() >> 24, 255u);
    EXPECT_EQ(driver.Count("bonus_avail"), 1);
}

TEST_F(LevelScreenTest, BuyingABonusCostsItsPriceAndAButtonNotPaidForGivesNothing)
{
    BeginPlay();
    game.OnCommand(80);
    EXPECT_EQ(driver.Count("activate 0"), 0);
    GUIProgressBar* meter = game.Hud().GetMeter();
    meter->Advance(30000.0f);
    game.Hud().UpdateBonusButtons();
    // The value is read rather than assumed to be 30000, as play may have filled the meter a
    // little before.
    const float before = meter->GetValue();
    game.OnCommand(80);
    EXPECT_EQ(driver.Count("activate 0"), 1);
    EXPECT_EQ(driver.Count("bonus_on"), 1);
    EXPECT_FLOAT_EQ(meter->GetValue(), before - 25000.0f);
    // What remains is below the price, so the button is dimmed again at once.
    EXPECT_EQ(game.Hud().GetBonusButton(0)->GetOverlayColour() >> 24, 127u);
}

TEST_F(LevelScreenTest, UsingBonusesCountsRestartsAndAwards)
{
    game.Hud().UseBonus(0);
    EXPECT_EQ(level.bonusUsed, 1);
    EXPECT_EQ(driver.Count("activate 0"), 1);
    EXPECT_EQ(driver.Count("bonus check"), 1);
    GUIProgressBar* timer = game.Hud().GetBonusTimer(0);
    EXPECT_TRUE(timer->IsVisible());
    EXPECT_FLOAT_EQ(timer->GetMaximum(), 20000.0f);

    // Again while it runs: the timer starts over, no second activation.
    timer->Advance(19700.0f);
    Run(1);
    ASSERT_NE(timer->GetChangerCount(), 0u);
    game.Hud().UseBonus(0);
    EXPECT_EQ(driver.Count("activate 0"), 1);
    EXPECT_EQ(driver.Count("award 7"), 1);
    EXPECT_FLOAT_EQ(timer->GetRemaining(), 20000.0f);
    EXPECT_EQ(timer->GetChangerCount(), 0u);
    EXPECT_EQ(timer->GetColour() >> 24, 255u);

    // A second running bonus.
    game.Hud().UseBonus(1);
    EXPECT_EQ(driver.Count("award 12"), 1);
    // With its bit set the achievement is held, so another pair of running bonuses must not award
    // it again.
    CurrentProgress()->achievements |= 1u << 12;
    game.Hud().UseBonus(5);
    EXPECT_EQ(driver.Count("award 12"), 1);

    // An instant bonus: counted and activated, no timer.
    game.Hud().UseBonus(4);
    EXPECT_EQ(driver.Count("activate 4"), 1);
    EXPECT_FALSE(game.Hud().GetBonusTimer(4)->IsVisible());
    // Bonuses 0, 0, 1, 5 and 4: a restart counts as a use, and so does an instant bonus.
    EXPECT_EQ(level.bonusUsed, 5);

    // The stopped clock the third time, once while it still runs.
    game.Hud().UseBonus(5);
    // This is the second use of bonus 5, counting the one made for the running pair above; the
    // award comes with the third.
    EXPECT_EQ(driver.Count("award 16"), 0);
    game.Hud().UseBonus(5);
    EXPECT_EQ(level.clocksStopped, 3);
    EXPECT_EQ(driver.Count("award 16"), 1);
}

TEST_F(LevelScreenTest, RunningBonusFadesAtItsEndAndEndsOnce)
{
    BeginPlay();
    game.Hud().UseBonus(0);
    GUIProgressBar* timer = game.Hud().GetBonusTimer(0);
    // The fade in has to finish first, or its changer could be taken for that of the closing fade.
    Run(40); // the fade in is over
    // With 510 left the next update brings the timer into its last stretch, where the sound and
    // the fade start before the bonus itself ends.
    timer->Advance(timer->GetRemaining() - 510.0f);
    Run(1);
    EXPECT_EQ(driver.Count("bonus_off"), 1);
    EXPECT_NE(timer->GetChangerCount(), 0u);
    Run(40);
    EXPECT_FALSE(timer->IsVisible());
    EXPECT_EQ(driver.Count("end 0"), 1);
    EXPECT_EQ(driver.Count("bonus_off"), 1);
}

} // namespace
