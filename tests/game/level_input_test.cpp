/*
 * Feeds keys, characters and mouse buttons to the application's OnInput and checks what the
 * running first level does with them. The fixture enters the level and closes its opening dialogs,
 * so that later input reaches play and not a dialog. One test follows the level clock before and
 * after the first click, the other the typed cheats and the speed keys.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/gui/gui_progress_bar.h"
#include "engine/gui/gui_text.h"
#include "engine/platform/input_event.h"
#include "engine/platform/key_table.h"
#include "screens/level/mode_game.h"
#include "tests/game/real_app_fixture.h"
#include "world/level/level.h"

namespace {

// The first level of a new game, its opening dialogs closed with Escape.
class LevelInputTest : public RealAppTest
{
protected:
    void EnterAndCloseDialogs()
    {
        ASSERT_NO_FATAL_FAILURE(EnterFirstLevel());
        // At most five dialogs are closed, and each fade must end before the next Escape. The
        // check after the loop catches a dialog that stays open.
        for (int i = 0; i < 5 && g_modeGame.GetControls().FindTopDialog(); ++i) {
            Key(kKeyEscape);
            ASSERT_TRUE(RunUntil([] { return g_application->GetFadeKind() == kFadeNone; }));
        }
        ASSERT_EQ(g_modeGame.GetControls().FindTopDialog(), nullptr);
    }
    void Key(int key)
    {
        g_application->OnInput(kEventKeyDown, key);
        g_application->OnInput(kEventKeyUp, key);
        Frame(16);
    }
    void Type(std::u16string_view text)
    {
        for (char16_t c : text)
            g_application->OnInput(kEventCharacter, c);
        Frame(16);
    }
};

TEST_F(LevelInputTest, TheLevelShowsItsNumberAndItsClockWaitsForTheFirstClick)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndCloseDialogs());
    const auto* number = dynamic_cast<const GUIText*>(g_modeGame.GetControls().FindById(18));
    // The cast gives null both for a missing control and for one of another kind, so this check
    // covers both.
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetText(), u"1.1");
    ASSERT_TRUE(g_modeGame.GetStartText()->IsVisible());
    GUIProgressBar* bar = g_modeGame.Hud().GetLevelTimeBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetMaximum(), g_level.timeNorm * 1000.0f);
    for (int frame = 0; frame < 10; ++frame)
        Frame(50);
    EXPECT_FLOAT_EQ(bar->GetValue(), bar->GetMaximum()) << "no time passes before play";
    g_application->OnInput(kEventLeftDown, 0);
    g_application->OnInput(kEventLeftUp, 0);
    for (int frame = 0; frame < 10; ++frame)
        Frame(50);
    EXPECT_FALSE(g_modeGame.GetStartText()->IsVisible());
    // Ten frames of 50 make 500, so a fall of more than 300 leaves some room for the clock to
    // start.
    EXPECT_LT(bar->GetValue(), bar->GetMaximum() - 300.0f);
}

TEST_F(LevelInputTest, TypedCheatsAndSpeedKeysReachTheController)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndCloseDialogs());
    // Typed before cheat mode is on, the word must change nothing; the same word below brings 20.
    Type(u"res");
    EXPECT_EQ(g_level.resources[0], 0) << "no cheats outside cheat mode";
    Type(u"plomvi");
    ASSERT_TRUE(g_application->IsCheatMode());
    Type(u"res");
    EXPECT_EQ(g_level.resources[0], 20);
    Key(kKeyPadAdd);
    EXPECT_FLOAT_EQ(g_application->GetTimeScale(), 1.5f);
    Key(kKeyPadMultiply);
    EXPECT_FLOAT_EQ(g_application->GetTimeScale(), 1.0f);
}

} // namespace
