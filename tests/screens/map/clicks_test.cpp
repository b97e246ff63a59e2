/*
 * Plays the map as a user would, with clicks, drags, keys, typed words and commands, and checks
 * which pin is selected and which screen becomes current. Input goes through the application to
 * the map stage, and the frames run by Settle let a change of screen take place. The other screens
 * are plain modes, so reaching one is checked by comparing its address with the application's
 * current mode. Each test enters the map first, since the selection and the open pins are worked
 * out from the progress record at that point.
 */
#include "engine/gui/gui_hint.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "screens/map/map_info_text.h"
#include "tests/screens/map/map_fixture.h"
#include "world/level/current_level.h"
#include "world/objects/object_behaviour.h"
#include "world/tables/profile_progress.h"

namespace {

TEST_F(MapTest, FirstClickSelectsSecondClickStarts)
{
    // A medal on level 1 opens level 2 and makes it the target, so the map starts with a pin other
    // than the one clicked below.
    Progress().levels[0][0].medal = 1;
    EnterMap();
    ASSERT_EQ(stage.GetSelected(), &Object(kPin12));

    ClickAt(ScreenPoint(Object(kPin11)));
    EXPECT_EQ(stage.GetSelected(), &Object(kPin11));
    EXPECT_TRUE(Object(kPin11).Has(kFlagReachable | kFlagPulsing));
    EXPECT_FALSE(Object(kPin12).Has(kFlagReachable) || Object(kPin12).Has(kFlagPulsing));
    // The pulse changes the alpha, so a pin that loses the selection must be put back to full.
    EXPECT_EQ(Object(kPin12).box.Alpha(), 255);
    EXPECT_EQ(app->GetCurrentMode(), &stage);

    ClickAt(ScreenPoint(Object(kPin11)));
    EXPECT_EQ(app->GetCurrentMode(), &game);
    // The globals count from 1, while the progress record above is indexed from 0.
    EXPECT_EQ(g_currentEpisode, 1);
    EXPECT_EQ(g_currentLevel, 1);
    // The map's level is gone and the level's own controller is back.
    EXPECT_EQ(level.objects.Size(), 0u);
    EXPECT_EQ(&level.Controller(), &LevelControllerHooks::None());
}

TEST_F(MapTest, DoubleClickOnTheSelectedPinStartsIt)
{
    EnterMap();
    ASSERT_EQ(stage.GetSelected(), &Object(kPin11));
    // The input event carries no position, so the cursor has to be on the pin beforehand.
    MoveTo(ScreenPoint(Object(kPin11)));
    app->OnInput(kEventLeftDoubleClick, 0);
    Settle();
    EXPECT_EQ(app->GetCurrentMode(), &game);
    EXPECT_EQ(g_currentLevel, 1);
}

TEST_F(MapTest, LockedPinsAndDragsDoNothing)
{
    EnterMap();
    const LevelObject* selected = stage.GetSelected();
    ClickAt(ScreenPoint(Object(kPin12)));
    EXPECT_EQ(stage.GetSelected(), selected);

    // A press on the selected pin dragged past 10 units scrolls the map.
    const Vec2 from = ScreenPoint(Object(kPin11));
    const float scroll = stage.GetScroll().x;
    MoveTo(from);
    app->OnInput(kEventLeftDown, 0);
    MoveTo({from.x - 6.0f, from.y});
    // Six units are below the threshold, so the press may still turn out to be a click and the map
    // stays put.
    EXPECT_EQ(stage.GetScroll().x, scroll);
    MoveTo({from.x - 40.0f, from.y});
    EXPECT_TRUE(stage.IsDragging());
    // Once past the threshold the map follows the full distance from the press, 40 units, not just
    // the part beyond 10.
    EXPECT_EQ(stage.GetScroll().x, scroll - 40.0f);
    app->OnInput(kEventLeftUp, 0);
    Settle();
    EXPECT_FALSE(stage.IsDragging());
    // Letting go after a drag must not count as a click, which on the selected pin would have
    // started the level.
    EXPECT_EQ(app->GetCurrentMode(), &stage);
    EXPECT_EQ(g_currentLevel, 0);
}

TEST_F(MapTest, CommandsStartTheSelectedPin)
{
    struct Case
    {
        int pin;
        int command;
        Mode* screen;
        const char* comic;
    };
    // Start on a comic pin plays the comic and names the map as the place to return to. Ratings
    // mean nothing for a comic, so that case stays on the map.
    const Case cases[] = {
        {kPin11, stage_command::kStart, &game, ""},
        {kPin11, stage_command::kRatings, &ratings, ""},
        {kComic1, stage_command::kStart, &comics, "1 then map"},
        {kComic1, stage_command::kRatings, &stage, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        comicPlayed.clear();
        EnterMap();
        // A click on a pin that is already selected would start it, so the click is made only when
        // the selection has to change.
        if (stage.GetSelected() != &Object(c.pin))
            ClickAt(ScreenPoint(Object(c.pin)));
        ASSERT_EQ(stage.GetSelected(), &Object(c.pin));
        stage.OnCommand(c.command);
        Settle();
        EXPECT_EQ(app->GetCurrentMode(), c.screen);
        EXPECT_EQ(comicPlayed, c.comic);
    }
}

TEST_F(MapTest, EscapeAndTheBackButtonLeadToTheMenu)
{
    EnterMap();
    Key(kKeyEscape);
    EXPECT_EQ(app->GetCurrentMode(), &menu);

    // Escape has left the map, so it is entered again before the button is tried.
    EnterMap();
    const GUIControl* back = stage.GetControls().FindById(stage_command::kBack);
    ASSERT_NE(back, nullptr);
    ClickAt(back->GetCentre());
    EXPECT_EQ(app->GetCurrentMode(), &menu);
}

TEST_F(MapTest, ScrollButtonsToggleTheirDirection)
{
    EnterMap();
    ASSERT_EQ(stage.GetScrollButtons().size(), 2u);
    stage.OnCommand(stage_command::kScrollRight);
    EXPECT_EQ(stage.GetScrollDirection(), 1);
    Settle(); // 800 ms at 0.5 units per ms, up to the left end
    // The scroll ends at its limit, half the map's width less half the screen's, 488, rather than
    // running on for the whole time.
    EXPECT_EQ(stage.GetScroll().x, 1000.0f - 512.0f);
    stage.OnCommand(stage_command::kScrollLeft);
    EXPECT_EQ(stage.GetScrollDirection(), -1);
    // The same command a second time stops the scrolling instead of speeding it up.
    stage.OnCommand(stage_command::kScrollLeft);
    EXPECT_EQ(stage.GetScrollDirection(), 0);
}

TEST_F(MapTest, LevelOpeningWordWorksOnlyInCheatMode)
{
    const auto type = [this](const char* word) {
        for (const char* c = word; *c; ++c)
            app->OnInput(kEventCharacter, *c);
        Settle();
    };
    EnterMap();
    // Typed before cheat mode is on, the word must have no effect.
    type("gadvik");
    EXPECT_FALSE(stage.AreAllLevelsOpen());
    EXPECT_FALSE(IsPinOpen(Object(kPin12)));

    type(kDefaultCheatWord);
    ASSERT_TRUE(app->IsCheatMode());
    type("gadvik");
    EXPECT_TRUE(stage.AreAllLevelsOpen());
    EXPECT_TRUE(IsPinOpen(Object(kPin12)));
    // The word opens the pin but doesn't repaint it: the alpha is still that of a locked one.
    EXPECT_EQ(Object(kPin12).box.Alpha(), 127);
    EXPECT_TRUE(IsPinOpen(Object(kComic2)));
    // The word is a toggle, so typing it again closes the levels.
    type("gadvik");
    EXPECT_FALSE(stage.AreAllLevelsOpen());
}

TEST_F(MapTest, HoveringAControlShowsItsHelp)
{
    EnterMap();
    const GUIControl* play = stage.GetControls().FindById(stage_command::kStart);
    ASSERT_NE(play, nullptr);
    MoveTo(play->GetCentre());
    // The cursor is at rest on the button for one more short frame, after which the box must be up
    // with its countdown running.
    clock.now += 16;
    app->Frame();
    ASSERT_NE(stage.GetInfoBox(), nullptr);
    EXPECT_TRUE(stage.GetInfoBox()->IsVisible());
    EXPECT_EQ(stage.GetInfoBox()->GetText(), u"Play it");
    EXPECT_GT(stage.GetInfoBox()->GetCountdown(), 0.0f);
}

} // namespace

namespace {

TEST_F(MapTest, ReleaseGivesTheLevelBack)
{
    EnterMap();
    // Both conditions are asserted first, because on a level that was never taken over the checks
    // after Release would pass without proving anything.
    ASSERT_GT(level.objects.Size(), 0u);
    ASSERT_NE(&level.Controller(), &LevelControllerHooks::None());
    stage.Release();
    EXPECT_EQ(level.objects.Size(), 0u);
    EXPECT_EQ(&level.Controller(), &LevelControllerHooks::None());
    EXPECT_EQ(&level.Behaviour(), &ObjectBehaviour::None());
}

} // namespace
