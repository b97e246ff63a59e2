/*
 * Follows two ways out of the title menu: a new game through its opening comic into the level, and
 * the credits reached by two different commands. SetUp brings the menu up first. The tests then
 * call the menu's command handler or set a dialog's result directly and run frames until the next
 * screen or dialog appears, because these changes take effect over later frames.
 */
#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/gui/gui_dialog.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "game/first_screen.h"
#include "screens/comics/mode_comics.h"
#include "screens/credits/mode_credits.h"
#include "screens/level/mode_game.h"
#include "screens/menu/menu_choice_dlgs.h"
#include "screens/menu/mode_menu.h"
#include "tests/game/real_app_fixture.h"

namespace {

// The game's own screens and content: the title menu leads to the
// credits and, for a new game, through the opening comic to the level.
class StoryScreensTest : public RealAppTest
{
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can rely on the menu being
    // current.
    void SetUp() override
    {
        RealAppTest::SetUp();
        Enter(FirstScreen());
        ASSERT_TRUE(RunUntil([] { return Current(&g_modeMenu); }));
    }

    // The screen is on, its fade-in over.
    static bool Current(const Mode* screen)
    {
        return g_application->GetCurrentMode() == screen &&
               g_application->GetFadeKind() == kFadeNone;
    }

    static void Escape()
    {
        g_application->OnInput(kEventKeyDown, kKeyEscape);
        g_application->OnInput(kEventKeyUp, kKeyEscape);
    }
};

TEST_F(StoryScreensTest, ANewGamePlaysTheOpeningComicWithItsVoiceThenTheLevel)
{
    g_modeMenu.OnCommand(kMenuPlay);
    ASSERT_TRUE(RunUntil([] { return g_modeMenu.GetDifficultyDialog()->IsVisible(); }));
    g_modeMenu.GetDifficultyDialog()->SetPendingResult(2); // normal
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeComics); }));
    EXPECT_EQ(g_modeComics.GetComic(), 1);
    EXPECT_EQ(g_modeComics.GetNextMode(), &g_modeGame);
    EXPECT_FALSE(g_modeComics.GetDesc().layers.empty());
    // Waiting for a voice first gives the zero expected after Escape a meaning; without it a comic
    // that never spoke would pass.
    ASSERT_TRUE(RunUntil([] { return g_modeComics.GetVoice() != 0; }));
    Escape();
    // No frame runs between Escape and this check, so the voice has to be dropped while the key
    // events themselves are handled.
    EXPECT_EQ(g_modeComics.GetVoice(), 0u);
    EXPECT_TRUE(RunUntil([] { return g_application->GetCurrentMode() == &g_modeGame; }));
}

TEST_F(StoryScreensTest, TheCreditsButtonAndTheMoreOptionsLeadToTheCreditsAndEscapeBack)
{
    g_modeMenu.OnCommand(kMenuCredits);
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeCredits); }));
    EXPECT_GE(g_modeCredits.GetLines().size(), 2u);
    Escape();
    ASSERT_TRUE(RunUntil([] { return Current(&g_modeMenu); }));

    g_modeMenu.OnCommand(kMenuMore);
    ASSERT_TRUE(RunUntil([] { return g_modeMenu.GetPopup()->IsVisible(); }));
    g_modeMenu.GetPopup()->SetPendingResult(MenuPopupDlg::kCredits);
    EXPECT_TRUE(RunUntil([] { return Current(&g_modeCredits); }));
}

} // namespace
