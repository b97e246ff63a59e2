#include "engine/platform/virtual_keys.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include "engine/platform/key_table.h"
#include "engine/platform/keyboard_state.h"

namespace {

SDL_Keysym Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN)
{
    SDL_Keysym keysym{};
    keysym.sym = sym;
    keysym.mod = mod;
    keysym.scancode = scancode;
    return keysym;
}

}  // namespace

TEST(VirtualKeys, FromSdlKeys)
{
    struct Case
    {
        SDL_Keysym keysym;
        int gameKey;
    };
    const Case cases[] = {
        {Key(SDLK_a), 44}, {Key(SDLK_b), 57}, {Key(SDLK_q), 34}, {Key(SDLK_0), 60},
        {Key(SDLK_9), 69}, {Key(SDLK_F4), 25}, {Key(SDLK_F12), 33},
        {Key(SDLK_RETURN), 10}, {Key(SDLK_KP_ENTER), 10}, {Key(SDLK_BACKSPACE), 4},
        {Key(SDLK_LSHIFT), 16}, {Key(SDLK_RSHIFT), 16}, {Key(SDLK_RCTRL), 17},
        {Key(SDLK_LALT), 18}, {Key(SDLK_MODE), 18}, {Key(SDLK_ESCAPE), 19},
        {Key(SDLK_UP), 0}, {Key(SDLK_PAGEDOWN), 8}, {Key(SDLK_HELP), 21},
        {Key(SDLK_BACKQUOTE), 73}, {Key(SDLK_QUOTE), 94}, {Key(SDLK_BACKSLASH), 95},
        {Key(SDLK_SEMICOLON), 93}, {Key(SDLK_EQUALS), 90}, {Key(SDLK_MINUS), 89},
        // Keypad with NumLock on: digits and operators.
        {Key(SDLK_KP_8, KMOD_NUM), 82}, {Key(SDLK_KP_0, KMOD_NUM), 74},
        {Key(SDLK_KP_PERIOD, KMOD_NUM), 88}, {Key(SDLK_KP_MINUS, KMOD_NUM), 86},
        // NumLock off: the navigation keys; operators stay.
        {Key(SDLK_KP_8), 0}, {Key(SDLK_KP_2), 1}, {Key(SDLK_KP_4), 2}, {Key(SDLK_KP_6), 3},
        {Key(SDLK_KP_7), 6}, {Key(SDLK_KP_1), 7}, {Key(SDLK_KP_3), 8}, {Key(SDLK_KP_9), 9},
        {Key(SDLK_KP_0), 11}, {Key(SDLK_KP_PERIOD), 12}, {Key(SDLK_KP_5), 13},
        {Key(SDLK_KP_MULTIPLY), 84},
        // A non-US character falls back to the US key at its position.
        {Key(0xF6, KMOD_NONE, SDL_SCANCODE_SEMICOLON), 93},
        {Key(0x439, KMOD_NONE, SDL_SCANCODE_Q), 34},
        // Keys outside the table.
        {Key(SDLK_LGUI), -1}, {Key(SDLK_F13), -1}, {Key(0xF6), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyCodeFromVirtualKey(VirtualKeyFromSdl(c.keysym)), c.gameKey)
            << "keycode " << c.keysym.sym << " mod " << c.keysym.mod;
}

TEST(VirtualKeys, KeycodesOfOneVirtualKey)
{
    SDL_Keycode keycodes[4];
    ASSERT_EQ(KeycodesForVirtualKey(0x10, keycodes, 4), 2);
    EXPECT_EQ(keycodes[0], SDLK_LSHIFT);
    EXPECT_EQ(keycodes[1], SDLK_RSHIFT);
    ASSERT_EQ(KeycodesForVirtualKey('A', keycodes, 4), 1);
    EXPECT_EQ(keycodes[0], SDLK_a);
    EXPECT_EQ(KeycodesForVirtualKey(0x0D, keycodes, 2), 2);  // capacity respected
    EXPECT_EQ(KeycodesForVirtualKey(0x5B, keycodes, 4), 0);
}

class KeyboardStateTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(KeyboardStateTest, ReadsTheScancodesOfTheGameKey)
{
    Uint8 state[SDL_NUM_SCANCODES] = {};
    EXPECT_FALSE(IsKeyDownIn(44, state, SDL_NUM_SCANCODES));
    state[SDL_SCANCODE_A] = 1;
    EXPECT_TRUE(IsKeyDownIn(44, state, SDL_NUM_SCANCODES));
    EXPECT_FALSE(IsKeyDownIn(57, state, SDL_NUM_SCANCODES));

    // Either Alt key is Alt; keypad Enter is Enter.
    state[SDL_SCANCODE_RALT] = 1;
    EXPECT_TRUE(IsKeyDownIn(18, state, SDL_NUM_SCANCODES));
    state[SDL_SCANCODE_KP_ENTER] = 1;
    EXPECT_TRUE(IsKeyDownIn(10, state, SDL_NUM_SCANCODES));

    // Codes outside the table, and a state too short for the key.
    EXPECT_FALSE(IsKeyDownIn(5, state, SDL_NUM_SCANCODES));
    EXPECT_FALSE(IsKeyDownIn(-1, state, SDL_NUM_SCANCODES));
    EXPECT_FALSE(IsKeyDownIn(44, state, SDL_SCANCODE_A));
    EXPECT_FALSE(IsKeyDown(5));
    EXPECT_FALSE(IsKeyDown(44));  // nothing held in a headless run
}
