/*
 * Checks which dialog Escape reaches and which answer it gives there. A table row names a way to
 * open dialogs, the dialog expected to react and the expected answer, and one parameterised test
 * runs over the rows. The openers drive the real menu through the fixture's Command and Answer,
 * both of which run frames until the menu is at rest, so the next step finds its dialog open. Two
 * plain tests cover the menu without a dialog and the difficulty question, which Escape leaves
 * open.
 */
#include "engine/gui/gui_input_line.h"
#include "engine/gui/gui_ok_dialog.h"
#include "engine/gui/gui_yes_no_dialog.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "screens/menu/menu_choice_dlgs.h"
#include "screens/menu/player_dlg.h"
#include "screens/menu/player_name_dlg.h"
#include "screens/menu/settings_dlg.h"
#include "tests/screens/menu/menu_fixture.h"
#include "world/tables/profile_progress_files.h"

namespace {

// Declared ahead to break a circle: the class takes EscapeCase as its parameter, EscapeCase holds
// an Opener, and Opener names the class.
class EscapeTest;

// Opens dialogs through the menu; the last one opened is on top.
using Opener = void (*)(EscapeTest&);
using Target = GUIDialog* (*)(const ModeMenu&);

struct EscapeCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // test as an argument.
    Opener open;
    Target target; // the dialog that gets the answer
    int answer;
};

// The table's lambdas stand outside the class and could not reach the fixture's protected members.
// The using lines and Menu() open up just what they need.
class EscapeTest : public MenuTest, public testing::WithParamInterface<EscapeCase>
{
public:
    using MenuTest::Answer;
    using MenuTest::Command;

    void OpenPopup() { Command(kMenuMore); }
    void OpenList() { Command(kMenuPlayer); }
    void OpenNameDialog()
    {
        OpenList();
        Answer(menu.GetPlayerList(), PlayerDlg::kNewPlayer);
    }
    void OpenDeleteQuestion()
    {
        // The list opens with the current profile selected, here the fixture's Bob, so the
        // question has an entry to act on.
        OpenList();
        Answer(menu.GetPlayerList(), PlayerDlg::kDeletePlayer);
    }
    void OpenRestartQuestion()
    {
        OpenPopup();
        Answer(menu.GetPopup(), MenuPopupDlg::kRestart);
    }
    ModeMenu& Menu() { return menu; }
};

// The expected answer is mostly 3. Settings answers with its close button, and the quit question,
// whose cancel button is hidden, answers 2.
const EscapeCase kCases[] = {
    {"Popup", [](EscapeTest& t) { t.OpenPopup(); },
     [](const ModeMenu& m) -> GUIDialog* { return m.GetPopup(); }, 3},
    {"Settings",
     [](EscapeTest& t) {
         t.OpenPopup();
         t.Answer(t.Menu().GetPopup(), MenuPopupDlg::kSettings);
     },
     [](const ModeMenu& m) -> GUIDialog* { return m.GetSettings(); }, SettingsDlg::kClose},
    {"RestartQuestion", [](EscapeTest& t) { t.OpenRestartQuestion(); },
     [](const ModeMenu& m) -> GUIDialog* { return m.GetRestartQuestion(); }, 3},
    {"RestartWarning",
     [](EscapeTest& t) {
         t.OpenRestartQuestion();
         t.Answer(t.Menu().GetRestartQuestion(), GUIYesNoDialog::kYes);
     },
     [](const ModeMenu& m) -> GUIDialog* { return m.GetRestartWarning(); }, 3},
    {"ContinueQuestion",
     [](EscapeTest& t) {
         // The saved game has to exist before Play is pressed. Without it Play asks for the
         // difficulty and this question does not come up.
         WriteGameFile("saved level");
         t.Command(kMenuPlay);
     },
     [](const ModeMenu& m) -> GUIDialog* { return m.GetContinueQuestion(); }, 3},
    {"Rate", [](EscapeTest& t) { t.Command(kMenuRate); },
     [](const ModeMenu& m) -> GUIDialog* { return m.GetRateDialog(); }, 3},
    {"CreatePlayerOverNameDialog",
     [](EscapeTest& t) {
         // Bob is the sole profile. Deleting him leaves the list, the name dialog and the create
         // box open, in that order upwards, and Escape must take the box alone.
         t.OpenDeleteQuestion();
         t.Answer(t.Menu().GetDeleteQuestion(), GUIYesNoDialog::kYes);
     },
     [](const ModeMenu& m) -> GUIDialog* { return m.GetCreatePlayerBox(); }, 3},
    {"NameTakenOverNameDialog",
     [](EscapeTest& t) {
         t.OpenNameDialog();
         // Bob is already a profile, so submitting this name raises the name-taken box above the
         // name dialog.
         t.Menu().GetNameDialog()->GetInput()->SetText(u"Bob");
         t.Answer(t.Menu().GetNameDialog(), PlayerNameDlg::kInput);
     },
     [](const ModeMenu& m) -> GUIDialog* { return m.GetNameTakenBox(); }, 3},
    {"NameDialogOverList", [](EscapeTest& t) { t.OpenNameDialog(); },
     [](const ModeMenu& m) -> GUIDialog* { return m.GetNameDialog(); }, 3},
    {"DeleteQuestionOverList", [](EscapeTest& t) { t.OpenDeleteQuestion(); },
     [](const ModeMenu& m) -> GUIDialog* { return m.GetDeleteQuestion(); }, 3},
    {"PlayerList", [](EscapeTest& t) { t.OpenList(); },
     [](const ModeMenu& m) -> GUIDialog* { return m.GetPlayerList(); }, 3},
    {"QuitQuestion", [](EscapeTest& t) { t.Command(kMenuQuit); },
     [](const ModeMenu& m) -> GUIDialog* { return m.GetQuitQuestion(); }, 2},
};

TEST_P(EscapeTest, TopmostDialogInOrderGetsTheAnswer)
{
    GetParam().open(*this);
    GUIDialog* target = GetParam().target(menu);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(target->IsVisible());
    const size_t open = OpenDialogs().size();

    // Sent straight to the application instead of through Key, which would run frames and use up
    // the pending result before the next line could read it.
    app->OnInput(kEventKeyDown, kKeyEscape);
    EXPECT_EQ(target->GetPendingResult(), GetParam().answer);
    // The frames carry out the answer. With three dialogs open before, two must be left.
    Settle();
    EXPECT_FALSE(target->IsVisible());
    // The dialogs beneath it stay.
    EXPECT_EQ(OpenDialogs().size(), open - 1);
    EXPECT_FALSE(app->IsQuit());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EscapeTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EscapeCase>& test) {
                             // Gives names such as
                             // Dialogs/EscapeTest.TopmostDialogInOrderGetsTheAnswer/Popup in place
                             // of bare indices.
                             return test.param.name;
                         });

TEST_F(MenuTest, EscapeOnTheBareMenuAsksToQuit)
{
    Key(kKeyEscape);
    ASSERT_NE(menu.GetQuitQuestion(), nullptr);
    EXPECT_TRUE(menu.GetQuitQuestion()->IsVisible());
}

TEST_F(MenuTest, EscapeDoesNothingWhileTheDifficultyIsAsked)
{
    // A fresh profile with no saved game and no started game, so Play leads to the difficulty
    // question.
    Command(kMenuPlay);
    DiffSelDlg* difficulty = menu.GetDifficultyDialog();
    ASSERT_TRUE(difficulty->IsVisible());
    Key(kKeyEscape);
    EXPECT_TRUE(difficulty->IsVisible());
    // Escape must not fall through to the menu beneath, where it would ask to quit.
    EXPECT_FALSE(menu.GetQuitQuestion()->IsVisible());
    EXPECT_EQ(OpenDialogs().size(), 1u);
}

} // namespace
