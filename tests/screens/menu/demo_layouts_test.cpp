/*
 * Loads the demo content's real layouts and checks that they hold the control ids and texts which
 * the menu code asks for. One test loads the menu layout into a bare control list, while others
 * construct the dialogs themselves and look inside them, so no application or running menu is
 * involved. ExpectButtons does the repeated work of looking up an id, checking its type and
 * checking its caption. Further tests measure where the question box puts its buttons and look up
 * text keys in the global string table.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/string_table.h"
#include "engine/files/file_system.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_check_box.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_input_line.h"
#include "engine/gui/gui_list_box.h"
#include "engine/gui/gui_ok_dialog.h"
#include "engine/gui/gui_slider.h"
#include "engine/gui/gui_text.h"
#include "engine/gui/gui_yes_no_dialog.h"
#include "screens/menu/menu_choice_dlgs.h"
#include "screens/menu/menu_dlg_child.h"
#include "screens/menu/mode_menu.h"
#include "screens/menu/player_dlg.h"
#include "screens/menu/player_name_dlg.h"
#include "screens/menu/settings_dlg.h"
#include "tests/support/content_source_test.h"

namespace {

// The demo content's layouts of the title menu, read from the sources.
class DemoLayoutsTest : public ContentSourceTest
{
protected:
    DemoLayoutsTest() : ContentSourceTest({"strings", "menu_strings"}) {}

    // Every button there is, with a caption.
    static void ExpectButtons(GUIControlList& list, const std::vector<int>& ids)
    {
        // A fatal check in a helper leaves just the helper. The first id that is missing or is no
        // button ends this list, and the calling test goes on with its next dialog.
        for (int id : ids) {
            // Adds the id to the failure message, which would otherwise not tell which button of
            // the list failed.
            SCOPED_TRACE(id);
            // The cast gives null both for an unknown id and for a control of another type, so the
            // one check below covers the two.
            const auto* button = dynamic_cast<const GUIButton*>(list.FindById(id));
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(button->GetCaption().empty());
        }
    }
};

TEST_F(DemoLayoutsTest, MenuHasItsButtonsAndThePlayerFrame)
{
    GUIControlList list;
    list.LoadLayout("menu", false);
    ExpectButtons(list, {kMenuPlay, kMenuQuit, kMenuMore, kMenuCredits, kMenuRate});
    // Checked for its type and not for a caption, because the menu writes this caption itself from
    // the player's name.
    EXPECT_NE(dynamic_cast<GUIButton*>(list.FindById(kMenuPlayer)), nullptr);
    EXPECT_NE(list.FindById(kMenuPlayerFrame), nullptr);
}

TEST_F(DemoLayoutsTest, DialogsHaveTheControlsTheMenuAnswersTo)
{
    SettingsDlg settings;
    EXPECT_NE(settings.GetEffectsSlider(), nullptr);
    EXPECT_NE(settings.GetMusicSlider(), nullptr);
    // These checks are not fatal, so one run reports all the boxes that are missing, each with its
    // id.
    for (int id : {SettingsDlg::kOwnCursor, SettingsDlg::kFullScreen, SettingsDlg::kTipsOff})
        EXPECT_NE(FindDialogChild<GUICheckBox>(settings, id), nullptr) << id;
    ExpectButtons(settings.GetChildren(), {SettingsDlg::kClose});

    PlayerDlg players;
    EXPECT_NE(players.GetList(), nullptr);
    ExpectButtons(players.GetChildren(), {PlayerDlg::kSelect, PlayerDlg::kCancel,
                                          PlayerDlg::kNewPlayer, PlayerDlg::kDeletePlayer});

    PlayerNameDlg name;
    EXPECT_NE(name.GetInput(), nullptr);
    ExpectButtons(name.GetChildren(), {PlayerNameDlg::kConfirm, PlayerNameDlg::kCancel});

    MenuPopupDlg popup;
    // The plain 3 is the answer that Escape gives this popup, so the layout needs a button with
    // the same id.
    ExpectButtons(popup.GetChildren(),
                  {MenuPopupDlg::kSettings, MenuPopupDlg::kCredits, MenuPopupDlg::kRestart, 3});

    // Escape cannot close it: both difficulties must be there.
    DiffSelDlg difficulty;
    ExpectButtons(difficulty.GetChildren(), {DiffSelDlg::kRelaxed, 2});

    RateDlg rate;
    ExpectButtons(rate.GetChildren(), {1});
}

TEST_F(DemoLayoutsTest, MessageBoxesShowTheirTextAndButtons)
{
    const std::unique_ptr<GUIYesNoDialog> question = GUIYesNoDialog::Create(u"Quit?");
    ExpectButtons(question->GetChildren(),
                  {GUIYesNoDialog::kYes, GUIYesNoDialog::kNo, GUIYesNoDialog::kCancel});
    // Fatal, because the next line uses the pointer. The static_cast there is unchecked and relies
    // on the text control being a GUIText.
    ASSERT_NE(question->GetTextControl(), nullptr);
    EXPECT_EQ(static_cast<GUIText*>(question->GetTextControl())->GetText(), u"Quit?");

    const std::unique_ptr<GUIOkDialog> box = GUIOkDialog::Create(u"Hello");
    ExpectButtons(box->GetChildren(), {GUIOkDialog::kOk});
    EXPECT_NE(box->GetTextControl(), nullptr);
}

TEST_F(DemoLayoutsTest, QuestionButtonsStayInsideTheFrameAndYesAndNoMirrorEachOther)
{
    // The frame sprite leaves 16 units clear at each side and draws its
    // border inside them.
    constexpr float kFrameInset = 24.0f;
    const std::unique_ptr<GUIYesNoDialog> question = GUIYesNoDialog::Create(u"Quit?");
    // A reference into the question's own control, valid as long as the question lives.
    const Rect& box = question->GetBaseControl()->GetRect();
    Rect buttons[3];
    // Ids 1 to 3 fill buttons[0] to buttons[2]. The checks after the loop need all three, which is
    // why a missing button ends the test.
    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        const GUIControl* button = question->GetChildren().FindById(id);
        ASSERT_NE(button, nullptr);
        const Rect& r = button->GetRect();
        buttons[id - 1] = r;
        // Taking the smaller and the larger edge measures a button correctly even if its x1 and x2
        // are swapped.
        EXPECT_GE(std::min(r.x1, r.x2), box.x1 + kFrameInset);
        EXPECT_LE(std::max(r.x1, r.x2), box.x2 - kFrameInset);
    }
    // With the third hidden, yes and no are centred in the box.
    const float centre = (box.x1 + box.x2) / 2.0f;
    // Compares the outer edges: in a box from -200 to 200 the centre is 0, and a yes button
    // starting at -150 needs a no button ending at 150.
    EXPECT_FLOAT_EQ(centre - buttons[0].x1, buttons[1].x2 - centre);
    EXPECT_FLOAT_EQ(buttons[0].y1, buttons[1].y1);
    // The third button must sit on the centre line by itself, whatever its width.
    EXPECT_FLOAT_EQ((buttons[2].x1 + buttons[2].x2) / 2.0f, centre);
}

TEST_F(DemoLayoutsTest, MenuTextsExist)
{
    // The lookup goes by key at run time, so a missing text would show up only when the menu needs
    // it. A failure prints the key and the loop continues.
    for (const char* key :
         {"welcome_user", "change_player", "really_exit", "continue_saved_game", "restart_confirm",
          "replay_warning", "player_exists", "player_create", "are_you_sure"})
        EXPECT_FALSE(g_stringTable->GetByAsciiKey(key).empty()) << key;
}

} // namespace
