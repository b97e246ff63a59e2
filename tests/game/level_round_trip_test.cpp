/*
 * Walks through the game's screens as a player would, from the title menu into a level, to the
 * episode map and back. Clicks and keys are pushed as SDL events for the main window, and running
 * frames lets the application take them from the queue. After each push the test runs frames until
 * the expected screen or dialog appears, then goes on from there. The steps depend on one another,
 * so a failed assertion in the test body ends the trip.
 */
#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/gui/gui_dialog.h"
#include "engine/platform/window.h"
#include "game/first_screen.h"
#include "screens/level/mode_game.h"
#include "screens/map/mode_stage.h"
#include "world/objects/level_object.h"
#include "screens/menu/menu_choice_dlgs.h"
#include "screens/menu/mode_menu.h"
#include "tests/game/real_app_fixture.h"

namespace {

// Window pixels of a point in virtual units (4:3, 1024 x 768).
SDL_Point Pixel(Vec2 point)
{
    // The virtual origin is the middle of the screen with y upwards, while pixels start at the top
    // left with y downwards: (0, 0) becomes (512, 384) and (100, 50) becomes (612, 334).
    return {static_cast<int>(point.x + 512.0f), static_cast<int>(384.0f - point.y)};
}

class LevelRoundTripTest : public RealAppTest
{
protected:
    // The motion is pumped a frame ahead, as the application reads the
    // cursor once a frame.
    void PushClick(Vec2 point);
};

// Runs one frame between the motion and the buttons. The press and release are only queued on
// return, so the caller must run further frames for the click to take effect.
void LevelRoundTripTest::PushClick(Vec2 point)
{
    const SDL_Point pixel = Pixel(point);
    const Uint32 window = SDL_GetWindowID(GetMainWindow());
    SDL_Event motion = {};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = window;
    motion.motion.x = pixel.x;
    motion.motion.y = pixel.y;
    SDL_PushEvent(&motion);
    ASSERT_TRUE(Frame());
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event button = {};
        button.type = type;
        button.button.windowID = window;
        button.button.button = SDL_BUTTON_LEFT;
        button.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        button.button.clicks = 1;
        button.button.x = pixel.x;
        button.button.y = pixel.y;
        SDL_PushEvent(&button);
    }
}

// Queues a press and a release without running a frame; the caller's next frames handle them.
void PushKey(SDL_Keycode key, SDL_Scancode scancode)
{
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event = {};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(GetMainWindow());
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = scancode;
        SDL_PushEvent(&event);
    }
}

// The title menu's play leads through the difficulty into the level
// screen; Escape pauses it, the pause menu leads to the episode map, with
// the first level selected, and Escape there back to the title menu. All
// input goes through the window's events.
TEST_F(LevelRoundTripTest, PlayPauseMapAndBackToTheMenu)
{
    Enter(FirstScreen());
    // Gives up quietly after 3000 frames, and an assertion in here leaves only the lambda, so the
    // test has to check the awaited state itself afterwards.
    const auto runUntil = [this](auto done) {
        for (int frame = 0; frame < 3000 && !done(); ++frame)
            ASSERT_TRUE(Frame());
    };
    runUntil([] {
        return g_application->GetCurrentMode() == &g_modeMenu && g_application->GetFadeKind() == 0;
    });
    ASSERT_EQ(g_application->GetCurrentMode(), &g_modeMenu);

    PushClick(g_modeMenu.GetControls().FindById(kMenuPlay)->GetCentre());
    runUntil([] {
        // The dialog pointer may still be null in the first frames, so it is tested before use.
        return g_modeMenu.GetDifficultyDialog() && g_modeMenu.GetDifficultyDialog()->IsVisible();
    });
    ASSERT_NE(g_modeMenu.GetDifficultyDialog(), nullptr);
    // The dialog counts as visible before these frames run; its button's position is read only
    // after them.
    for (int frame = 0; frame < 30; ++frame)
        ASSERT_TRUE(Frame());
    PushClick(g_modeMenu.GetDifficultyDialog()->GetChildren().FindById(2)->GetCentre());
    runUntil([] {
        return g_application->GetCurrentMode() == &g_modeGame && g_application->GetFadeKind() == 0;
    });
    ASSERT_EQ(g_application->GetCurrentMode(), &g_modeGame);
    ASSERT_NE(g_modeGame.GetPauseMenu(), nullptr);

    // Escape closes the briefing and the level message that open the level.
    for (int step = 0; step < 3 && g_modeGame.GetControls().FindTopDialog(); ++step) {
        // The dialog is remembered because another may become the top one as soon as it closes;
        // the wait is for this one to vanish.
        const GUIControl* open = g_modeGame.GetControls().FindTopDialog();
        PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
        runUntil([open] { return !open->IsVisible(); });
        for (int frame = 0; frame < 30; ++frame)
            ASSERT_TRUE(Frame());
    }
    ASSERT_EQ(g_modeGame.GetControls().FindTopDialog(), nullptr);
    // With no dialog left to close, the same key now opens the pause menu, so the loop above must
    // have closed them all.
    PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    runUntil([] { return g_modeGame.GetPauseMenu()->IsVisible(); });
    EXPECT_TRUE(g_modeGame.GetPauseMenu()->IsVisible());
    for (int frame = 0; frame < 30; ++frame)
        ASSERT_TRUE(Frame());
    EXPECT_TRUE(g_modeGame.IsPaused());

    PushClick(
        g_modeGame.GetPauseMenu()->GetChildren().FindById(game_command::kMenuToMap)->GetCentre());
    runUntil([] {
        return g_application->GetCurrentMode() == &g_modeStage && g_application->GetFadeKind() == 0;
    });
    ASSERT_EQ(g_application->GetCurrentMode(), &g_modeStage);
    EXPECT_FALSE(g_modeGame.GetPauseMenu()->IsVisible());
    ASSERT_NE(g_modeStage.GetSelected(), nullptr);
    EXPECT_EQ(g_modeStage.GetSelected()->links[0], 1);
    EXPECT_EQ(g_modeStage.GetSelected()->links[1], 1);
    EXPECT_EQ(g_modeStage.GetSelected()->textureName, "level_current");

    PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    // Only the change of screen is awaited here, not the end of the fade, as no further input
    // follows.
    runUntil([] { return g_application->GetCurrentMode() == &g_modeMenu; });
    EXPECT_EQ(g_application->GetCurrentMode(), &g_modeMenu);
}

} // namespace
