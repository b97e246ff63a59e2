/*
 * Checks the translation from SDL keys to Windows-style virtual keys and on to game key codes, and
 * the way back for reading held keys. An SDL key event passes through VirtualKeyFromSdl and then
 * KeyCodeFromVirtualKey. In the other direction a virtual key lists the SDL keycodes that stand
 * for it, and a game key is looked up in an array of scancode states. Unknown keys give -1 or
 * \"not down\" and are not errors.
 */
#include "engine/platform/virtual_keys.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/platform/key_table.h"
#include "engine/platform/keyboard_state.h"

namespace {

// By default no modifier is held, so NumLock is off, and the scancode is unknown, so there is no
// key position to fall back on.
SDL_Keysym Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE,
               SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN)
{
    SDL_Keysym keysym{};
    keysym.sym = sym;
    keysym.mod = mod;
    keysym.scancode = scancode;
    return keysym;
}

} // namespace

TEST(VirtualKeys, FromSdlKeys)
{
    // Left and right modifiers share one game key, as do Return and keypad Enter. The character
    // 0xF6 appears twice: with the semicolon scancode it becomes the semicolon key, without a
    // scancode it gives -1.
    struct Case
    {
        SDL_Keysym keysym;
        int gameKey;
    };
    const Case cases[] = {
        {Key(SDLK_a), kKeyA},
        {Key(SDLK_b), kKeyB},
        {Key(SDLK_q), kKeyQ},
        {Key(SDLK_0), kKey0},
        {Key(SDLK_9), kKey9},
        {Key(SDLK_F4), kKeyF4},
        {Key(SDLK_F12), kKeyF12},
        {Key(SDLK_RETURN), kKeyEnter},
        {Key(SDLK_KP_ENTER), kKeyEnter},
        {Key(SDLK_BACKSPACE), kKeyBackspace},
        {Key(SDLK_LSHIFT), kKeyShift},
        {Key(SDLK_RSHIFT), kKeyShift},
        {Key(SDLK_RCTRL), kKeyCtrl},
        {Key(SDLK_LALT), kKeyAlt},
        {Key(SDLK_MODE), kKeyAlt},
        {Key(SDLK_ESCAPE), kKeyEscape},
        {Key(SDLK_UP), kKeyArrowUp},
        {Key(SDLK_PAGEDOWN), kKeyPageDown},
        {Key(SDLK_HELP), kKeyHelp},
        {Key(SDLK_BACKQUOTE), kKeyBackQuote},
        {Key(SDLK_QUOTE), kKeyQuote},
        {Key(SDLK_BACKSLASH), kKeyBackslash},
        {Key(SDLK_SEMICOLON), kKeySemicolon},
        {Key(SDLK_EQUALS), kKeyEquals},
        {Key(SDLK_MINUS), kKeyMinus},
        // Keypad with NumLock on: digits and operators.
        {Key(SDLK_KP_8, KMOD_NUM), kKeyPad8},
        {Key(SDLK_KP_0, KMOD_NUM), kKeyPad0},
        {Key(SDLK_KP_PERIOD, KMOD_NUM), kKeyPadDecimal},
        {Key(SDLK_KP_MINUS, KMOD_NUM), kKeyPadSubtract},
        // NumLock off: the navigation keys; operators stay.
        {Key(SDLK_KP_8), kKeyArrowUp},
        {Key(SDLK_KP_2), kKeyArrowDown},
        {Key(SDLK_KP_4), kKeyArrowLeft},
        {Key(SDLK_KP_6), kKeyArrowRight},
        {Key(SDLK_KP_7), kKeyHome},
        {Key(SDLK_KP_1), kKeyEnd},
        {Key(SDLK_KP_3), kKeyPageDown},
        {Key(SDLK_KP_9), kKeyPageUp},
        {Key(SDLK_KP_0), kKeyInsert},
        {Key(SDLK_KP_PERIOD), kKeyDelete},
        {Key(SDLK_KP_5), kKeyClear},
        {Key(SDLK_KP_MULTIPLY), kKeyPadMultiply},
        // A non-US character falls back to the US key at its position.
        {Key(0xF6, KMOD_NONE, SDL_SCANCODE_SEMICOLON), kKeySemicolon},
        {Key(0x439, KMOD_NONE, SDL_SCANCODE_Q), kKeyQ},
        // Keys outside the table.
        {Key(SDLK_LGUI), -1},
        {Key(SDLK_F13), -1},
        {Key(0xF6), -1},
    };
    // Both translation steps are checked as one, so a wrong virtual key shows up only through the
    // game key it leads to.
    for (const Case& c : cases)
        EXPECT_EQ(KeyCodeFromVirtualKey(VirtualKeyFromSdl(c.keysym)), c.gameKey)
            << "keycode " << c.keysym.sym << " mod " << c.keysym.mod;
}

TEST(VirtualKeys, KeycodesOfOneVirtualKey)
{
    SDL_Keycode keycodes[4];
    // The result is the number of keycodes written, the left key before the right one.
    ASSERT_EQ(KeycodesForVirtualKey(kVirtualShift, keycodes, 4), 2);
    EXPECT_EQ(keycodes[0], SDLK_LSHIFT);
    EXPECT_EQ(keycodes[1], SDLK_RSHIFT);
    // The virtual key of a letter is its capital, while SDL's keycode is the small letter.
    ASSERT_EQ(KeycodesForVirtualKey('A', keycodes, 4), 1);
    EXPECT_EQ(keycodes[0], SDLK_a);
    EXPECT_EQ(KeycodesForVirtualKey(kVirtualEnter, keycodes, 2), 2); // capacity respected
    EXPECT_EQ(KeycodesForVirtualKey(0x5B, keycodes, 4), 0);          // the Windows key
}

// Brings up SDL's video subsystem for each test, as SDL's keyboard handling belongs to it.
class KeyboardStateTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(KeyboardStateTest, ReadsTheScancodesOfTheGameKey)
{
    // Indexed by scancode, the physical key position, and not by keycode; zero means up.
    Uint8 state[SDL_NUM_SCANCODES] = {};
    EXPECT_FALSE(IsKeyDownIn(kKeyA, state, SDL_NUM_SCANCODES));
    state[SDL_SCANCODE_A] = 1;
    EXPECT_TRUE(IsKeyDownIn(kKeyA, state, SDL_NUM_SCANCODES));
    // Another key being down must not count. Entries set in this test stay set, so the later
    // checks run with A still held.
    EXPECT_FALSE(IsKeyDownIn(kKeyB, state, SDL_NUM_SCANCODES));

    // Either Alt key is Alt; keypad Enter is Enter.
    state[SDL_SCANCODE_RALT] = 1;
    EXPECT_TRUE(IsKeyDownIn(kKeyAlt, state, SDL_NUM_SCANCODES));
    state[SDL_SCANCODE_KP_ENTER] = 1;
    EXPECT_TRUE(IsKeyDownIn(kKeyEnter, state, SDL_NUM_SCANCODES));

    // Codes outside the table, and a state too short for the key.
    EXPECT_FALSE(IsKeyDownIn(5, state, SDL_NUM_SCANCODES));
    EXPECT_FALSE(IsKeyDownIn(-1, state, SDL_NUM_SCANCODES));
    // The length equals the index of A, so that entry lies just past the end. The answer is false
    // even though the array here holds a 1 for it.
    EXPECT_FALSE(IsKeyDownIn(kKeyA, state, SDL_SCANCODE_A));
    // This form takes no array and reads the live keyboard.
    EXPECT_FALSE(IsKeyDown(5));
    EXPECT_FALSE(IsKeyDown(kKeyA)); // nothing held in a headless run
}
