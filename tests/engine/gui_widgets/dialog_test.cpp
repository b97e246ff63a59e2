/*
 * Checks how dialogs are built from layout files, take input, fade and size themselves to their
 * text. The fixture writes small XML layouts, then holds a screen list with one button and, above
 * it, the dialog under test. Clicks and characters go through that list, so a result shows both
 * what the dialog took and what it let through to the controls below. A button pressed inside a
 * dialog leaves its id as the pending answer, which Show, Hide and SetVisible(false) clear. The
 * fade tests advance time with Update and call Draw before they read the children's colours.
 */
#include "engine/gui/gui_dialog.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/data/value_table.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_input_line.h"
#include "engine/gui/gui_ok_dialog.h"
#include "engine/gui/gui_one_shot_changers.h"
#include "engine/gui/gui_pic.h"
#include "engine/gui/gui_text.h"
#include "engine/gui/gui_yes_no_dialog.h"
#include "engine/platform/input_event.h"
#include "tests/engine/gui_widgets/widget_fixture.h"

namespace {

// Keeps the order x1, y1, x2, y2 and does not sort, so a rect stored top edge first stays visible
// as such in a comparison.
std::vector<float> Corners(const Rect& r)
{
    return {r.x1, r.y1, r.x2, r.y2};
}

// Each point is 10 units inside its button's first corner. The screen button at (200, 200) lies
// outside the 400 x 300 dialog, which ends at x = 200 and y = 150, so only a shade can cover it.
constexpr Vec2 kOnScreenButton{210.0f, 210.0f};
constexpr Vec2 kOnFirstButton{-140.0f, -90.0f};
constexpr Vec2 kOnSecondButton{60.0f, -90.0f};

// Dialog files over the base layout of a 40 x 30 frame and a base picture.
class DialogTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // The base layout gives dialogs their frame (id -1) and their base control (id 0). The
        // files are written before Mount, so they are in place when it runs.
        Write("base_dlg.xml", "<controls><pic id=\"-1\" spr=\"frame\" w=\"40\" h=\"30\"/><pic "
                              "id=\"0\" spr=\"frame\"/>"
                              "</controls>");
        Write("pause_dlg.xml",
              "<dialog w=\"400\" h=\"300\"/><controls><pic id=\"5\" spr=\"icon\" x=\"30\" y=\"30\" "
              "w=\"20\" h=\"20\" bind=\"lb\"/></controls>");
        Write("plain_dlg.xml", "<dialog w=\"400\" h=\"300\" noshadow=\"1\" tab=\"1\"/>");
        Write("ok_dlg.xml", "<dialog bw=\"100\"/><controls><text id=\"10\"/></controls>");
        Write("yesno_dlg.xml", "<dialog aw=\"0\" ah=\"-12\"/><controls/>");
        Write("values.xml",
              "<ValueTable><Value name=\"fs_msgbox_text\" value=\"32\"/></ValueTable>");
        Mount();
        screenButton = screen.Add(std::make_unique<GUIButton>(7, 200, 200, 64, 64, nullptr));
    }

    void TearDown() override
    {
        // Deleting a null pointer does nothing, so a test that never made the table needs no check
        // here.
        delete g_valueTable;
        // The controls go while the base fixture is still up; the list itself is destroyed only
        // after TearDown.
        screen.DeleteAll();
        WidgetTest::TearDown();
    }

    // The dialog on top of the screen's button, with two buttons of its own.
    GUIDialog* AddDialog(const char* file)
    {
        // Added after the screen's button and therefore above it. It stays hidden until a test
        // shows it.
        GUIDialog* dialog = screen.Add(std::make_unique<GUIDialog>(0, Rect{}, file));
        dialog->GetChildren().Add(std::make_unique<GUIButton>(21, -150, -100, 64, 64, nullptr));
        dialog->GetChildren().Add(std::make_unique<GUIButton>(22, 50, -100, 64, 64, nullptr));
        return dialog;
    }

    // Stands for the screen below the dialog and owns both.
    GUIControlList screen;
    GUIButton* screenButton = nullptr;
};

} // namespace

TEST_F(DialogTest, FrameBaseControlAndChildrenAreLaidOutAroundTheDialogRect)
{
    GUIDialog dialog(0, {}, "pause_dlg");
    const auto& children = dialog.GetChildren().GetControls();
    // The shade, the frame and base control of the base layout, and the one picture of the
    // dialog's own file.
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0].get(), dialog.GetShade()) << "the shade is the bottom child";
    EXPECT_EQ(dialog.GetShade()->GetColour(), 0x7F000000u);
    EXPECT_EQ(Corners(dialog.GetShade()->GetRect()), (std::vector<float>{-512, -384, 512, 384}));
    // The frame's 40 x 30 is added to the dialog's size: 400 + 40 = 440 wide, 300 + 30 = 330 high,
    // so 220 and 165 from the centre. Its top edge comes first.
    EXPECT_EQ(Corners(children[1]->GetRect()), (std::vector<float>{-220, 165, 220, -165}));
    EXPECT_EQ(dialog.GetBaseControl(), children[2].get());
    EXPECT_EQ(Corners(children[2]->GetRect()), (std::vector<float>{-200, -150, 200, 150}));
    // Left-bottom of the dialog plus the offsets; a picture hangs its
    // height below a "b" anchor.
    EXPECT_EQ(Corners(children[3]->GetRect()), (std::vector<float>{-170, -140, -150, -120}));
    // With a shade the dialog's own rect is the whole screen, which is how it catches clicks
    // beside its visible part.
    EXPECT_EQ(Corners(dialog.GetRect()), (std::vector<float>{-512, -384, 512, 384}));
    EXPECT_FALSE(dialog.IsVisible());
    // True even while hidden, so this alone does not tell whether the dialog takes characters.
    EXPECT_TRUE(dialog.AcceptsKeys());

    GUIDialog plain(0, {}, "plain_dlg");
    EXPECT_EQ(plain.GetShade(), nullptr);
    EXPECT_EQ(plain.GetKind(), kControlTabDialog);
    EXPECT_EQ(Corners(plain.GetRect()), (std::vector<float>{-200, -150, 200, 150}));

    // When the file is not found, the rect passed to the constructor sets the size of the base
    // control.
    GUIDialog missing(0, {-50, -40, 50, 40}, "no_such_dlg");
    EXPECT_EQ(missing.GetChildren().GetControls().size(), 3u) << "shade and base layout";
    EXPECT_EQ(Corners(missing.GetBaseControl()->GetRect()), (std::vector<float>{-50, -40, 50, 40}));
}

TEST_F(DialogTest, ShownShadedDialogTakesEveryClickAndKeepsTheFirstAnswer)
{
    GUIDialog* dialog = AddDialog("pause_dlg");
    EXPECT_EQ(Click(screen, kOnScreenButton), 7) << "hidden, it is not there";

    // The argument is the length of the fade; 0 shows the dialog at once.
    dialog->Show(0);
    EXPECT_EQ(Click(screen, kOnScreenButton), 0);
    EXPECT_FALSE(screenButton->IsHovered());
    EXPECT_EQ(dialog->GetPendingResult(), 0);

    Click(screen, kOnFirstButton);
    Click(screen, kOnSecondButton);
    EXPECT_EQ(dialog->GetPendingResult(), 21) << "the first answer wins";
    // Showing a dialog that is already up also clears the old answer, so a reused dialog does not
    // start out answered.
    dialog->Show(0);
    EXPECT_EQ(dialog->GetPendingResult(), 0);
    Click(screen, kOnSecondButton);
    EXPECT_EQ(dialog->GetPendingResult(), 22);
    dialog->Hide();
    EXPECT_EQ(dialog->GetPendingResult(), 0);
    EXPECT_EQ(Click(screen, kOnScreenButton), 7) << "closed, the screen has its input again";
}

TEST_F(DialogTest, ClicksDuringTheFadeInAreDroppedAndChildrenFollowItsAlpha)
{
    GUIDialog* dialog = AddDialog("pause_dlg");
    dialog->Show(120);
    GUIControl* first = dialog->GetChildren().FindById(21);
    screen.Draw();
    EXPECT_EQ(first->GetColour() >> 24, 0u) << "transparent at once";
    Click(screen, kOnFirstButton);
    EXPECT_EQ(dialog->GetPendingResult(), 0);

    // Half of the 120 has passed: 255 x 60 / 120 = 127.5, cut to 127.
    screen.Update(60.0f);
    screen.Draw();
    EXPECT_EQ(first->GetColour() >> 24, 127u);
    EXPECT_EQ(dialog->GetShade()->GetColour(), 0x7F000000u) << "the shade keeps its alpha";
    // 60 + 80 = 140 runs past the end of the fade, and the alpha must stop at 255.
    screen.Update(80.0f);
    screen.Draw();
    EXPECT_EQ(first->GetColour() >> 24, 255u);
    // One more update follows before the click, so the fade has certainly ended by then.
    screen.Update(16.0f);
    Click(screen, kOnFirstButton);
    EXPECT_EQ(dialog->GetPendingResult(), 21) << "accepted once the fade is over";

    // Shown again at once in the middle of a fade: fully opaque.
    dialog->Show(120);
    screen.Update(60.0f);
    screen.Draw();
    dialog->Show(0);
    screen.Draw();
    screen.Update(16.0f);
    screen.Draw();
    EXPECT_EQ(dialog->GetColour() >> 24, 255u);
    EXPECT_EQ(first->GetColour() >> 24, 255u);
}

TEST_F(DialogTest, ShowingAtOnceKeepsTheChildrensOwnAlpha)
{
    GUIDialog* dialog = AddDialog("pause_dlg");
    GUIControl* first = dialog->GetChildren().FindById(21);
    // An alpha other than 255 shows whether the dialog overwrites what its children were given.
    first->SetColour(0x80FFFFFFu);
    dialog->Show(0);
    screen.Draw();
    EXPECT_EQ(first->GetColour(), 0x80FFFFFFu);

    // Cut short by a show at once: back to the alpha from before the fade.
    dialog->Show(120);
    screen.Update(60.0f);
    screen.Draw();
    // The fade sets the child's alpha outright; scaling its own 0x80 by one half would give 64.
    ASSERT_EQ(first->GetColour() >> 24, 127u);
    // Starts a second fade while the child still has a faded alpha. The remembered value must stay
    // the 0x80 from before the first fade, or the show at once would bring back a half-faded one.
    dialog->Show(120);
    screen.Update(30.0f);
    screen.Draw();
    dialog->Show(0);
    screen.Update(16.0f);
    screen.Draw();
    EXPECT_EQ(first->GetColour(), 0x80FFFFFFu);
    EXPECT_EQ(dialog->GetShade()->GetColour(), 0x7F000000u);
}

TEST_F(DialogTest, HidingThroughTheControlBaseDisablesTheDialogAndDropsItsAnswer)
{
    GUIDialog* dialog = AddDialog("pause_dlg");
    dialog->Show(0);
    Click(screen, kOnFirstButton);
    ASSERT_EQ(dialog->GetPendingResult(), 21);

    // Calls through the base class, as code that knows only GUIControl does, so the dialog has to
    // react inside SetVisible and not only in Hide.
    GUIControl& control = *dialog;
    control.SetVisible(false);
    EXPECT_FALSE(dialog->IsEnabled());
    EXPECT_EQ(dialog->GetPendingResult(), 0);
    EXPECT_EQ(Click(screen, kOnScreenButton), 7);

    // A visibility changer shows it again through the same call.
    dialog->AddChanger(std::make_unique<VisibleChanger>());
    // The changer runs from the dialog's own Update, which therefore must work while the dialog is
    // hidden.
    dialog->Update(16.0f);
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_TRUE(dialog->IsEnabled());
    EXPECT_EQ(Click(screen, kOnScreenButton), 0);
}

TEST_F(DialogTest, DialogWithoutShadeTakesOnlyClicksInsideItsRect)
{
    GUIDialog* dialog = AddDialog("plain_dlg");
    dialog->Show(0);
    // The point (210, 210) is outside the dialog's rect, which ends at (200, 150), and there is no
    // shade to stop the click.
    EXPECT_EQ(Click(screen, kOnScreenButton), 7);
    EXPECT_EQ(Click(screen, kOnFirstButton), 21) << "the list hands on a tab dialog's answer";
    EXPECT_EQ(dialog->TakePendingResult(), 0) << "handed on once";
}

TEST_F(DialogTest, HiddenDialogLeavesCharactersToTheControlsBelow)
{
    // Added before the dialog, so the dialog gets the first chance at each character.
    auto* line = screen.Add(std::make_unique<GUIInputLine>(
        Element("<input id=\"30\" spr=\"frame\" w=\"100\" h=\"30\"/>"), nullptr));
    GUIDialog* dialog = AddDialog("pause_dlg");

    screen.Dispatch(kEventCharacter, 'A', {});
    EXPECT_EQ(line->GetText(), u"A");
    dialog->Show(0);
    screen.Dispatch(kEventCharacter, 'B', {});
    EXPECT_EQ(line->GetText(), u"A") << "a shown dialog keeps them from the screen";
}

TEST_F(DialogTest, MessageBoxesSizeThemselvesFromTheirText)
{
    const std::u16string forty(40, u'a');
    struct Case
    {
        bool ok;
        std::u16string text;
        float width, height;
    };
    // A backslash starts a new line in the text. Text width plus margin is held between 408 and
    // 960: 100 letters would need 100 x 10 + 100 = 1100 and get 960.
    const Case cases[] = {
        {true, u"Hi", 408, 204},                     // the minimum
        {true, std::u16string(100, u'a'), 960, 204}, // the widest
        {true, forty, 504, 204},                     // 40 x 10 + 100, up to 12s
        {true, u"a\\b\\c", 408, 240},                // 40 x 1.5 + 174, up to 12s
        {false, u"a\\b\\c", 408, 214},               // 40 + 174, not rounded (aw, ah <= 0)
    };
    for (const Case& c : cases) {
        std::unique_ptr<GUIMessageDialog> dialog;
        if (c.ok)
            dialog = GUIOkDialog::Create(c.text);
        else
            dialog = GUIYesNoDialog::Create(c.text);
        // The visible size is that of the base control; the dialog's own rect is the full screen
        // because of the shade.
        const Rect& base = dialog->GetBaseControl()->GetRect();
        EXPECT_EQ((std::vector<float>{base.x2 - base.x1, base.y2 - base.y1}),
                  (std::vector<float>{c.width, c.height}));
        EXPECT_EQ(Corners(dialog->GetRect()), (std::vector<float>{-512, -384, 512, 384}));
        if (c.ok) {
            // The text control comes back as a general control; the cast gives null for another
            // type as well as for a missing one, and the assert catches both.
            auto* text = dynamic_cast<GUIText*>(dialog->GetTextControl());
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->GetText(), c.text);
            EXPECT_EQ(Corners(text->GetRect()),
                      (std::vector<float>{44 - c.width / 2, 4, c.width / 2 - 40, 28}));
        } else {
            EXPECT_EQ(dialog->GetTextControl(), nullptr) << "no id 10: no text, no crash";
        }
    }

    // With "fs_msgbox_text" at 32 a letter is 16 wide.
    CreateValueTable();
    // Loaded only after the cases above, which count on letters 10 wide without the table.
    ASSERT_TRUE(g_valueTable->Load("values"));
    const std::unique_ptr<GUIOkDialog> dialog = GUIOkDialog::Create(forty);
    const Rect& base = dialog->GetBaseControl()->GetRect();
    // 40 x 16 + 100 = 740, rounded up to the next multiple of 12.
    EXPECT_EQ(base.x2 - base.x1, 744.0f);
}
