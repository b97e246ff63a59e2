/*
 * Follows the Play and Quit buttons to where they lead. Play has three ways: a saved level asks
 * whether to continue, a started game goes to the map, and a new game asks for the difficulty and
 * then shows a comic. The tests set up the saved file or progress flags, press the button, answer,
 * and compare the application's current mode with the fixture's empty screens. The hooks list
 * shows what the menu asked the outside to do. A last test checks the player's name on the menu
 * and its frame.
 */
#include <string>
#include <vector>

#include "engine/gui/gui_button.h"
#include "engine/gui/gui_yes_no_dialog.h"
#include "screens/menu/menu_choice_dlgs.h"
#include "screens/menu/menu_dlg_child.h"
#include "tests/screens/menu/menu_fixture.h"
#include "world/level/current_level.h"
#include "world/tables/profile_progress.h"
#include "world/tables/profile_progress_files.h"

namespace {

TEST_F(MenuTest, SavedLevelAsksWhetherToContinue)
{
    struct Case
    {
        int answer;
        Mode* screen;
        bool saveKept;
        std::vector<std::string> hooks;
    };
    // Yes keeps the file and calls the continue hook, no deletes the file and goes to the map, and
    // cancel leaves both the file and the menu as they were.
    const Case cases[] = {
        {GUIYesNoDialog::kYes, &level, true, {"continue"}},
        {GUIYesNoDialog::kNo, &map, false, {}},
        {GUIYesNoDialog::kCancel, &menu, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // All rows share one menu, and the row before may have ended on another screen with a hook
        // noted.
        app->SetMode(&menu, false);
        Settle();
        hooks.clear();
        // Written anew for each row, because the answer no deletes it.
        ASSERT_TRUE(WriteGameFile("saved level"));
        Command(kMenuPlay);
        ASSERT_NE(menu.GetContinueQuestion(), nullptr);
        EXPECT_TRUE(menu.GetContinueQuestion()->IsVisible());
        Answer(menu.GetContinueQuestion(), c.answer);
        EXPECT_EQ(app->GetCurrentMode(), c.screen);
        EXPECT_EQ(HasGameFile(), c.saveKept);
        EXPECT_EQ(hooks, c.hooks);
        EXPECT_FALSE(menu.GetContinueQuestion()->IsVisible());
    }
}

TEST_F(MenuTest, StartedGameGoesToTheMap)
{
    Progress().flags |= kProgressStarted;
    Command(kMenuPlay);
    EXPECT_EQ(app->GetCurrentMode(), &map);
    // Null and not merely hidden: the dialog is made when first needed, so this shows it was never
    // asked for.
    EXPECT_EQ(menu.GetDifficultyDialog(), nullptr);
}

TEST_F(MenuTest, NewGameStartsWithTheChosenDifficulty)
{
    struct Case
    {
        int button;
        bool relaxed;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.button);
        MakeProfiles(0, {u"Bob"});
        app->SetMode(&menu, false);
        Settle();
        hooks.clear();
        // Starts from the opposite of the choice, so the relaxed bit has to change in both passes.
        // The plain assignment also clears kProgressStarted, with which Play would go straight to
        // the map.
        Progress().flags = kProgressTipsOff | (c.relaxed ? 0 : kProgressRelaxed);
        // Values other than 1, so the checks below prove that a new game resets them.
        g_currentEpisode = 3;
        g_currentLevel = 7;
        Command(kMenuPlay);
        DiffSelDlg* dialog = menu.GetDifficultyDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->IsVisible());
        // Presses the real button, which ties the layout's ids 1 and 2 to the two difficulties.
        Click(FindDialogChild<GUIButton>(*dialog, c.button));

        EXPECT_FALSE(dialog->IsVisible());
        EXPECT_EQ(app->GetCurrentMode(), &comics);
        EXPECT_EQ(hooks, std::vector<std::string>{"comic 1 then level"});
        EXPECT_EQ(g_currentEpisode, 1);
        EXPECT_EQ(g_currentLevel, 1);
        // Button 1 must save started, new game and relaxed, button 2 the first two alone. The
        // comparison is exact, so the tips-off bit set above must be gone too.
        const uint32_t expected =
            kProgressStarted | kProgressNewGame | (c.relaxed ? kProgressRelaxed : 0);
        EXPECT_EQ(SavedProgress().flags, expected);
    }
}

TEST_F(MenuTest, QuitQuestionEndsTheProgramOnYesOnly)
{
    Click(menu.GetControls().FindById(kMenuQuit));
    // The same dialog is shown again the second time, so this pointer serves for both rounds.
    GUIYesNoDialog* question = menu.GetQuitQuestion();
    ASSERT_TRUE(question->IsVisible());
    // Leaves two choices, which is why Escape answers this question with 2.
    EXPECT_FALSE(question->GetChildren().FindById(GUIYesNoDialog::kCancel)->IsVisible());

    Click(question->GetChildren().FindById(GUIYesNoDialog::kNo));
    EXPECT_FALSE(question->IsVisible());
    EXPECT_FALSE(app->IsQuit());

    Click(menu.GetControls().FindById(kMenuQuit));
    Click(question->GetChildren().FindById(GUIYesNoDialog::kYes));
    EXPECT_TRUE(app->IsQuit());
}

TEST_F(MenuTest, WelcomeNamesTheCurrentPlayer)
{
    const GUIControl* frame = menu.GetControls().FindById(kMenuPlayerFrame);
    EXPECT_EQ(static_cast<const GUIButton*>(menu.GetControls().FindById(kMenuPlayer))->GetCaption(),
              u"Welcome Bob. Change");
    // No font is loaded: the 300 x 40 frame at (0, -280) becomes the margin
    // wide, around the same centre.
    EXPECT_FLOAT_EQ(frame->GetRect().x2 - frame->GetRect().x1, 32.0f);
    // Only the width follows the text: the frame now runs from -16 to 16 and keeps its height and
    // its centre.
    EXPECT_FLOAT_EQ(frame->GetRect().y2 - frame->GetRect().y1, 40.0f);
    EXPECT_FLOAT_EQ(frame->GetCentre().x, 0.0f);
    EXPECT_FLOAT_EQ(frame->GetCentre().y, -280.0f);
}

} // namespace
