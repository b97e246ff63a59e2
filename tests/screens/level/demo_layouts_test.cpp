/*
 * Checks that the demo content's level layouts and string tables hold what the level screen looks
 * up by number or key. The fixture passes the names of its string tables to the content base
 * class. The tests then parse one layout at a time into a control list or dialog, find the
 * controls by id and cast them to the type they need. Captions and looked-up texts must not be
 * empty.
 */
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/string_table.h"
#include "engine/gui/gui_button.h"
#include "engine/gui/gui_control_list.h"
#include "engine/gui/gui_dialog.h"
#include "engine/gui/gui_progress_bar.h"
#include "engine/gui/gui_text.h"
#include "tests/support/content_source_test.h"

namespace {

// The demo content's layouts of the level screen, read from the sources.
class GameLayoutsTest : public ContentSourceTest
{
protected:
    GameLayoutsTest() : ContentSourceTest({"strings", "game_strings", "achivements"}) {}
};

TEST_F(GameLayoutsTest, HudHasTheBarsTextsAndPauseButtonTheScreenDrives)
{
    GUIControlList list;
    list.LoadLayout("game_gui", false);
    for (int id : {30, 31, 73, 75, 77}) {
        SCOPED_TRACE(id);
        // The cast gives null for an absent id and for a control of another type, so one check
        // covers both.
        EXPECT_NE(dynamic_cast<GUIProgressBar*>(list.FindById(id)), nullptr);
    }
    for (int id : {18, 19, 33, 40, 41, 42, 50, 51, 52, 89}) {
        SCOPED_TRACE(id);
        EXPECT_NE(dynamic_cast<GUIText*>(list.FindById(id)), nullptr);
    }
    const auto* pause = dynamic_cast<const GUIButton*>(list.FindById(16));
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->GetCaption().empty());
    // For these ids any control type will do, so there is no cast.
    for (int id : {32, 35, 72, 74, 76, 110, 111, 112})
        EXPECT_NE(list.FindById(id), nullptr) << id;

    GUIControlList overlay;
    overlay.LoadLayout("game_gui_ovr", false);
    EXPECT_NE(overlay.FindById(78), nullptr);
    EXPECT_NE(overlay.FindById(79), nullptr);
}

TEST_F(GameLayoutsTest, PauseMenuOffersContinueRestartSettingsAndLeaving)
{
    GUIDialog menu(0, Rect{}, "menu_dlg");
    for (int id : {1000, 1001, 1002, 1010}) {
        SCOPED_TRACE(id);
        const auto* button = dynamic_cast<const GUIButton*>(menu.GetChildren().FindById(id));
        // An assertion, because the caption is read through this pointer next; the trace tells
        // which id ended the test.
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->GetCaption().empty());
    }
    for (const char* key : {"click_to_start", "score", "pause_title", "control016"})
        EXPECT_FALSE(g_stringTable->GetByAsciiKey(key).empty()) << key;
}

TEST_F(GameLayoutsTest, EndDialogsHaveTheirControlsButtonsAndTexts)
{
    // The controls need only exist, while the buttons must be buttons with a caption. loose_dlg
    // has an empty control list, so its first loop does nothing.
    const struct
    {
        const char* file;
        std::vector<int> controls;
        std::vector<int> buttons;
    } dialogs[] = {
        {"win_dlg",
         {1101, 1102, 1103, 1104, 1105, 1106, 1110, 1111, 1112, 1113, 1114, 1115},
         {100, 101, 102}},
        {"loose_dlg", {}, {100, 102}},
        {"ach_dlg", {1042, 1043, 1044}, {1045}},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.file);
        GUIDialog dialog(0, Rect{}, d.file);
        for (int id : d.controls)
            EXPECT_NE(dialog.GetChildren().FindById(id), nullptr) << id;
        for (int id : d.buttons) {
            const auto* button = dynamic_cast<const GUIButton*>(dialog.GetChildren().FindById(id));
            ASSERT_NE(button, nullptr) << id;
            EXPECT_FALSE(button->GetCaption().empty()) << id;
        }
    }
    // The longest key, such as "ach_22_name", takes 11 characters and its end mark, well inside
    // 24.
    char key[24];
    // The number is padded to two digits: 1 gives "ach_01_name". With three keys for each of 22
    // numbers, 66 texts are looked up.
    for (int n = 1; n <= 22; ++n) {
        for (const char* format : {"ach_%02d_name", "ach_%02d_earn", "ach_%02d_desc"}) {
            std::snprintf(key, sizeof key, format, n);
            EXPECT_FALSE(g_stringTable->GetByAsciiKey(key).empty()) << key;
        }
    }
    for (const char* name : {"level_time", "you_got_crystal", "new_record"})
        EXPECT_FALSE(g_stringTable->GetByAsciiKey(name).empty()) << name;
}

} // namespace
