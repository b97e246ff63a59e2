/*
 * Exercises the HUD's short-lived signals: the pointer over an object, flashes of missing or
 * changed resources, and tooltips, along with the boost and restart commands. The tests start an
 * effect through the HUD, a command or the cursor, move the simulated clock with Run, and read the
 * controls back. Time passes only in these frames, so an effect can be caught both before and
 * after its end.
 */
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_dialog.h"
#include "engine/gui/gui_hint.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_progress_bar.h"
#include "tests/screens/level/level_fixture.h"
#include "world/objects/level_object.h"

namespace {

TEST_F(LevelScreenTest, ObjectPointerBobsOverTheObjectThenGoes)
{
    struct Case
    {
        ObjectClass kind;
        float lift;
    };
    for (const Case c : {Case{ObjectClass::Plain, 50.0f}, Case{ObjectClass::Building, 60.0f}}) {
        SCOPED_TRACE(c.lift);
        LevelObject object;
        object.objectClass = c.kind;
        object.box.centre = {200.0f, 100.0f};
        game.Hud().ShowObjectMarker(&object);
        GUIPic* pointer = game.Hud().GetObjectPointer();
        EXPECT_TRUE(pointer->IsVisible());
        // The pointer is set off by 50 in x and by the lift in y: a plain object at (200, 100)
        // gives (150, 50). The tolerance of 10 leaves room for the bobbing.
        EXPECT_NEAR(pointer->GetCentre().x, 150.0f, 10.01f);
        EXPECT_NEAR(pointer->GetCentre().y, 100.0f - c.lift, 10.01f);
        // Still there at 3 s and gone by 4.2 s.
        Run(30, 100);
        EXPECT_TRUE(pointer->IsVisible());
        Run(12, 100);
        EXPECT_FALSE(pointer->IsVisible());
    }

    LevelObject object;
    game.Hud().ShowObjectMarker(&object);
    // Null takes a shown pointer away within 300 ms; with none shown it must not start a changer.
    game.Hud().ShowObjectMarker(nullptr);
    Run(3, 100);
    EXPECT_FALSE(game.Hud().GetObjectPointer()->IsVisible());
    game.Hud().ShowObjectMarker(nullptr);
    EXPECT_EQ(game.Hud().GetObjectPointer()->GetChangerCount(), 0u);
}

TEST_F(LevelScreenTest, ShortageSignFlashesAndCounterFlashesBySpendingOrGain)
{
    GUIControl* sign = game.GetControls().FindById(111);
    ASSERT_FALSE(sign->IsVisible());
    game.Hud().FlashMissingResource(1);
    EXPECT_TRUE(sign->IsVisible());
    // The sign stays for the first half second and is gone after a full one.
    Run(5, 100);
    EXPECT_TRUE(sign->IsVisible());
    Run(5, 100);
    EXPECT_FALSE(sign->IsVisible());

    GUIControl* counter = game.GetControls().FindById(40);
    for (const bool spent : {true, false}) {
        game.Hud().FlashResourceCounter(0, spent);
        EXPECT_EQ(counter->GetColour(), spent ? 0xFFC04040u : 0xFF80C040u);
        // Spending swells the size from 16 to about 18.9, a gain to about 19.6; both are back at
        // 16 after 1.2 s.
        EXPECT_FLOAT_EQ(counter->GetFontSize(), 16.0f + 16.0f / (spent ? 5.5f : 4.5f));
        Run(12, 100);
        EXPECT_EQ(counter->GetColour(), 0xFF323232u);
        EXPECT_FLOAT_EQ(counter->GetFontSize(), 16.0f);
    }
    // Indexes beyond the three resources must be ignored; reaching the end of the test is the
    // check.
    game.Hud().FlashMissingResource(3);
    game.Hud().FlashResourceCounter(-1, true);
}

TEST_F(LevelScreenTest, HoveredControlsShowTheirTooltips)
{
    BeginPlay();
    GUIHint* hint = game.GetObjectHint();
    ASSERT_FALSE(hint->IsVisible());
    Hover(game.GetControls().FindById(16));
    EXPECT_TRUE(hint->IsVisible());
    EXPECT_EQ(hint->GetText(), u"Pause");
    // The top byte is the alpha, so the hint is fully opaque.
    EXPECT_EQ(hint->GetColour() >> 24, 255u);
    EXPECT_EQ(game.GetControls().GetControls().back().get(), hint);
    EXPECT_LT(hint->GetCentre().y, game.GetControls().FindById(16)->GetCentre().y + 60.0f);

    game.Hud().ShowStartOverlay(false);
    Hover(game.Hud().GetBonusButton(0));
    EXPECT_EQ(hint->GetText(), u"Run");

    // Text 18 brings no new tooltip, so the countdown runs out.
    Hover(game.GetControls().FindById(18));
    Run(30);
    EXPECT_EQ(hint->GetCountdown(), 0.0f);
}

TEST_F(LevelScreenTest, BoostFillsTheMeterAndPlayAgainRestarts)
{
    BeginPlay();
    GUIProgressBar* meter = game.Hud().GetMeter();
    const float before = meter->GetValue();
    game.OnCommand(game_command::kBonusBoost);
    EXPECT_FLOAT_EQ(meter->GetValue(), before + 100.0f * 250.0f);
    game.OnCommand(game_command::kPlayAgain);
    EXPECT_EQ(driver.Count("restart"), 1);
}

} // namespace
