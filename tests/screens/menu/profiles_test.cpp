/*
 * Adds, selects and deletes players through the menu's dialogs and checks the stored profiles, the
 * caption and the stack of open dialogs after each step. The player list leads to the name dialog
 * and to the delete question, and messages appear above these. Profiles sit in fixed slots that
 * may have gaps, while the list shows the used ones without gaps, so several tests place an empty
 * slot in the middle. With no profile left, the menu keeps asking until a name is given.
 */
#include <string>
#include <vector>

#include "engine/files/player_profiles.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_input_line.h"
#include "engine/gui/gui_list_box.h"
#include "engine/gui/gui_ok_dialog.h"
#include "engine/gui/gui_yes_no_dialog.h"
#include "engine/platform/message_box.h"
#include "screens/menu/menu_dlg_child.h"
#include "screens/menu/player_dlg.h"
#include "screens/menu/player_name_dlg.h"
#include "tests/screens/menu/menu_fixture.h"
#include "tests/support/save_faults.h"
#include "world/tables/profile_progress.h"

namespace {

// The carriage return character. The input line takes Enter as a typed character, so it is sent
// with Character and not with Key.
constexpr int kEnter = 13;

class ProfilesTest : public MenuTest
{
protected:
    // The player list, then its new-player button.
    PlayerNameDlg* OpenNameDialog()
    {
        // Clicks the real button, so a disabled one opens nothing. The result is null if the name
        // dialog has never been needed, and it belongs to the menu.
        Command(kMenuPlayer);
        Click(menu.GetPlayerList()->GetChildren().FindById(PlayerDlg::kNewPlayer));
        return menu.GetNameDialog();
    }

    std::u16string Caption()
    {
        return static_cast<const GUIButton*>(menu.GetControls().FindById(kMenuPlayer))
            ->GetCaption();
    }
};

TEST_F(ProfilesTest, TypedNamesAreTrimmedAndMustDifferExactly)
{
    struct Case
    {
        const char16_t* typed;
        bool nameTaken;
        const char16_t* added; // null: nothing added, the dialog stays
    };
    // Blanks trim to nothing and are refused without a message. "bob" is a new name beside "Bob",
    // so case counts, and "  Ann \t" is stored as "Ann".
    const Case cases[] = {
        {u"  ", false, nullptr},
        {u"Bob", true, nullptr},
        {u"bob", false, u"bob"},
        {u"  Ann \t", false, u"Ann"},
    };
    for (const Case& c : cases) {
        // Narrows each character to a byte for the trace, which is enough for the plain ASCII
        // names above.
        SCOPED_TRACE(std::string(c.typed, c.typed + std::char_traits<char16_t>::length(c.typed)));
        // Back to Bob alone, since some rows add a second player.
        MakeProfiles(0, {u"Bob"});
        PlayerNameDlg* dialog = OpenNameDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->IsVisible());
        // The dialog is reused, so this also shows that the text of the row before was cleared.
        EXPECT_EQ(dialog->GetName(), u"");
        dialog->GetInput()->SetText(c.typed);
        Character(kEnter);

        // The box is null until first needed and afterwards just hidden, hence both conditions.
        const bool taken = menu.GetNameTakenBox() && menu.GetNameTakenBox()->IsVisible();
        EXPECT_EQ(taken, c.nameTaken);
        if (taken) {
            EXPECT_EQ(OpenDialogs().back(), menu.GetNameTakenBox());
            Answer(menu.GetNameTakenBox(), GUIOkDialog::kOk);
        }
        // A new player also becomes the current one, and both the name dialog and the list beneath
        // it close.
        if (c.added) {
            EXPECT_EQ(g_playerProfiles->CountProfiles(), 2);
            EXPECT_EQ(g_playerProfiles->GetCurrentName(), c.added);
            EXPECT_EQ(Caption(), u"Welcome " + std::u16string(c.added) + u". Change");
            EXPECT_TRUE(OpenDialogs().empty());
        } else {
            EXPECT_EQ(g_playerProfiles->CountProfiles(), 1);
            EXPECT_TRUE(dialog->IsVisible());
            // A refused name leaves the dialog open, and it has to be closed before the next row
            // opens it again.
            Answer(dialog, PlayerNameDlg::kCancel);
            EXPECT_FALSE(dialog->IsVisible());
        }
    }
}

TEST_F(ProfilesTest, ConfirmButtonAddsLikeEnter)
{
    PlayerNameDlg* dialog = OpenNameDialog();
    dialog->GetInput()->SetText(u"Cid");
    Click(dialog->GetChildren().FindById(PlayerNameDlg::kConfirm));
    EXPECT_EQ(g_playerProfiles->GetCurrentName(), u"Cid");
    EXPECT_FALSE(dialog->IsVisible());
}

// Kept outside the test because CountMessage is a plain function with no object to count in.
int g_messages = 0;

bool CountMessage(std::u16string_view, MessageBoxKind)
{
    ++g_messages;
    return false;
}

TEST_F(ProfilesTest, ANameWhoseSlotCannotBeClearedStaysInTheDialog)
{
    // Files of a player once removed from slot 1, in a folder now read-only.
    ProfileProgress().Save(1);
    // The earlier hook is kept and put back before the checks, so later tests do not count into
    // this one.
    const MessageBoxHook hook = SetMessageBoxHook(CountMessage);
    PlayerNameDlg* dialog = OpenNameDialog();
    {
        // The block limits the fault to the attempt itself. The folder can be written again before
        // the checks and the teardown.
        SaveWriteFault fault(SaveWriteFault::Kind::kReadOnlyFolder);
        dialog->GetInput()->SetText(u"Cy");
        Character(kEnter);
    }
    SetMessageBoxHook(hook);
    // One message for one attempt. Bob in slot 0 must remain the single, current profile.
    EXPECT_EQ(g_messages, 1);
    EXPECT_EQ(g_playerProfiles->CountProfiles(), 1);
    EXPECT_EQ(g_playerProfiles->GetCurrentName(), u"Bob");
    EXPECT_TRUE(dialog->IsVisible()) << "the name stays for another try";
    EXPECT_EQ(dialog->GetName(), u"Cy");
}

TEST_F(ProfilesTest, NoNewPlayerAtFourProfiles)
{
    MakeProfiles(0, {u"A", u"B", u"C", u"D"});
    Command(kMenuPlayer);
    const GUIControl* newPlayer =
        menu.GetPlayerList()->GetChildren().FindById(PlayerDlg::kNewPlayer);
    EXPECT_FALSE(newPlayer->IsEnabled());
    // Clicked although disabled. The name dialog stays null, so the click did not reach the menu's
    // command.
    Click(newPlayer);
    EXPECT_EQ(menu.GetNameDialog(), nullptr);
}

TEST_F(ProfilesTest, ListSelectsTheCurrentProfilePastAnEmptySlot)
{
    MakeProfiles(2, {u"Ann", u"", u"Cid"});
    Command(kMenuPlayer);
    const GUIListbox* list = menu.GetPlayerList()->GetList();
    // Slots 0 and 2 become rows 0 and 1. The current slot 2 must therefore select row 1, not row
    // 2.
    EXPECT_EQ(list->GetItems(), (std::vector<std::u16string>{u"Ann", u"Cid"}));
    EXPECT_EQ(list->GetSelected(), 1);
    EXPECT_TRUE(menu.GetPlayerList()->GetChildren().FindById(PlayerDlg::kNewPlayer)->IsEnabled());

    menu.GetPlayerList()->GetList()->SetSelected(0);
    Click(menu.GetPlayerList()->GetChildren().FindById(PlayerDlg::kSelect));
    EXPECT_FALSE(menu.GetPlayerList()->IsVisible());
    EXPECT_EQ(g_playerProfiles->GetCurrentSlot(), 0);
    EXPECT_EQ(Caption(), u"Welcome Ann. Change");
}

TEST_F(ProfilesTest, DeleteRemovesTheSelectedEntryOnlyWhenOneIsSelected)
{
    MakeProfiles(0, {u"Ann", u"", u"Cid"});
    Command(kMenuPlayer);
    PlayerDlg* list = menu.GetPlayerList();

    // With no row selected the question still comes up, but yes has nothing to delete and both
    // players stay.
    list->GetList()->SetSelected(-1);
    Answer(list, PlayerDlg::kDeletePlayer);
    ASSERT_TRUE(menu.GetDeleteQuestion()->IsVisible());
    Answer(menu.GetDeleteQuestion(), GUIYesNoDialog::kYes);
    EXPECT_EQ(g_playerProfiles->CountProfiles(), 2);

    // Row 1 is Cid in slot 2. Taking the row for a slot number would hit the empty slot 1 and
    // delete nobody.
    list->GetList()->SetSelected(1);
    Answer(list, PlayerDlg::kDeletePlayer);
    Answer(menu.GetDeleteQuestion(), GUIYesNoDialog::kNo);
    EXPECT_EQ(g_playerProfiles->CountProfiles(), 2);

    // Relies on row 1 still being selected after the answer no.
    Answer(list, PlayerDlg::kDeletePlayer);
    Click(menu.GetDeleteQuestion()->GetChildren().FindById(GUIYesNoDialog::kYes));
    EXPECT_EQ(g_playerProfiles->CountProfiles(), 1);
    EXPECT_EQ(g_playerProfiles->GetProfileName(0), u"Ann");
    EXPECT_EQ(list->GetList()->GetItems(), std::vector<std::u16string>{u"Ann"});
    // Ann is left, so the list stays open and nobody has to be created.
    EXPECT_TRUE(list->IsVisible());
}

TEST_F(ProfilesTest, WithoutProfilesTheCreateBoxAlwaysReturns)
{
    Command(kMenuPlayer);
    Answer(menu.GetPlayerList(), PlayerDlg::kDeletePlayer);
    Answer(menu.GetDeleteQuestion(), GUIYesNoDialog::kYes);
    ASSERT_EQ(g_playerProfiles->CountProfiles(), 0);
    PlayerNameDlg* name = menu.GetNameDialog();
    GUIOkDialog* create = menu.GetCreatePlayerBox();
    // Bottom to top. The comparison is by address, so the same three dialogs must come back later,
    // in the same order.
    const std::vector<const GUIDialog*> expected{menu.GetPlayerList(), name, create};
    EXPECT_EQ(OpenDialogs(), expected);
    EXPECT_FALSE(
        menu.GetPlayerList()->GetChildren().FindById(PlayerDlg::kDeletePlayer)->IsEnabled());

    Answer(create, GUIOkDialog::kOk);
    EXPECT_EQ(OpenDialogs().back(), name);
    // Declining and, further down, cancelling are both tried: either way the create box returns on
    // top, as there is still no player.
    Click(name->GetChildren().FindById(PlayerNameDlg::kDecline));
    EXPECT_EQ(OpenDialogs(), expected);
    Answer(create, GUIOkDialog::kOk);
    Answer(name, PlayerNameDlg::kCancel);
    EXPECT_EQ(OpenDialogs(), expected);

    Answer(create, GUIOkDialog::kOk);
    // A valid name is the way out: it closes all three dialogs at once.
    name->GetInput()->SetText(u"Eve");
    Character(kEnter);
    EXPECT_TRUE(OpenDialogs().empty());
    EXPECT_EQ(g_playerProfiles->GetCurrentName(), u"Eve");
    EXPECT_EQ(Caption(), u"Welcome Eve. Change");
}

} // namespace
