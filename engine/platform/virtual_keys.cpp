/*
 * Translates between SDL key codes and virtual-key numbers. VirtualKeyFromSdl tries the keypad's
 * navigation meaning first, then the key's character, then its position on a US keyboard.
 * KeycodesForVirtualKey goes the other way and can give several key codes for one virtual key.
 * Both directions share kKeys, so a key added there works in both.
 */
#include "engine/platform/virtual_keys.h"

#include "engine/platform/virtual_key_codes.h"

namespace {

// Several key codes may share a virtual key, but each key code appears once in a table, since Find
// stops at the first match.
struct KeyPair
{
    SDL_Keycode keycode;
    int virtualKey;
};

// Every mapped key except letters and main-keyboard digits, which map by
// their character.
constexpr KeyPair kKeys[] = {
    {SDLK_UP, kVirtualUp},
    {SDLK_DOWN, kVirtualDown},
    {SDLK_LEFT, kVirtualLeft},
    {SDLK_RIGHT, kVirtualRight},
    {SDLK_BACKSPACE, kVirtualBackspace},
    {SDLK_TAB, kVirtualTab},
    {SDLK_CLEAR, kVirtualClear},
    {SDLK_RETURN, kVirtualEnter},
    {SDLK_RETURN2, kVirtualEnter},
    {SDLK_KP_ENTER, kVirtualEnter},
    {SDLK_LSHIFT, kVirtualShift},
    {SDLK_RSHIFT, kVirtualShift},
    {SDLK_LCTRL, kVirtualCtrl},
    {SDLK_RCTRL, kVirtualCtrl},
    {SDLK_LALT, kVirtualAlt},
    {SDLK_RALT, kVirtualAlt},
    {SDLK_MODE, kVirtualAlt},
    {SDLK_CAPSLOCK, kVirtualCapsLock},
    {SDLK_ESCAPE, kVirtualEscape},
    {SDLK_SPACE, kVirtualSpace},
    {SDLK_PAGEUP, kVirtualPageUp},
    {SDLK_PAGEDOWN, kVirtualPageDown},
    {SDLK_END, kVirtualEnd},
    {SDLK_HOME, kVirtualHome},
    {SDLK_INSERT, kVirtualInsert},
    {SDLK_DELETE, kVirtualDelete},
    {SDLK_HELP, kVirtualHelp},
    {SDLK_KP_0, kVirtualPad0},
    {SDLK_KP_1, kVirtualPad1},
    {SDLK_KP_2, kVirtualPad2},
    {SDLK_KP_3, kVirtualPad3},
    {SDLK_KP_4, kVirtualPad4},
    {SDLK_KP_5, kVirtualPad5},
    {SDLK_KP_6, kVirtualPad6},
    {SDLK_KP_7, kVirtualPad7},
    {SDLK_KP_8, kVirtualPad8},
    {SDLK_KP_9, kVirtualPad9},
    {SDLK_KP_MULTIPLY, kVirtualPadMultiply},
    {SDLK_KP_PLUS, kVirtualPadAdd},
    {SDLK_KP_MINUS, kVirtualPadSubtract},
    {SDLK_KP_PERIOD, kVirtualPadDecimal},
    {SDLK_KP_DECIMAL, kVirtualPadDecimal},
    {SDLK_KP_DIVIDE, kVirtualPadDivide},
    {SDLK_F1, kVirtualF1},
    {SDLK_F2, kVirtualF2},
    {SDLK_F3, kVirtualF3},
    {SDLK_F4, kVirtualF4},
    {SDLK_F5, kVirtualF5},
    {SDLK_F6, kVirtualF6},
    {SDLK_F7, kVirtualF7},
    {SDLK_F8, kVirtualF8},
    {SDLK_F9, kVirtualF9},
    {SDLK_F10, kVirtualF10},
    {SDLK_F11, kVirtualF11},
    {SDLK_F12, kVirtualF12},
    {SDLK_SEMICOLON, kVirtualSemicolon},
    {SDLK_EQUALS, kVirtualEquals},
    {SDLK_COMMA, kVirtualComma},
    {SDLK_MINUS, kVirtualMinus},
    {SDLK_PERIOD, kVirtualPeriod},
    {SDLK_SLASH, kVirtualSlash},
    {SDLK_BACKQUOTE, kVirtualBackQuote},
    {SDLK_LEFTBRACKET, kVirtualLeftBracket},
    {SDLK_BACKSLASH, kVirtualBackslash},
    {SDLK_RIGHTBRACKET, kVirtualRightBracket},
    {SDLK_QUOTE, kVirtualQuote},
};

// The keypad with NumLock off.
constexpr KeyPair kKeypadNavigation[] = {
    {SDLK_KP_8, kVirtualUp},          {SDLK_KP_2, kVirtualDown},     {SDLK_KP_4, kVirtualLeft},
    {SDLK_KP_6, kVirtualRight},       {SDLK_KP_7, kVirtualHome},     {SDLK_KP_1, kVirtualEnd},
    {SDLK_KP_9, kVirtualPageUp},      {SDLK_KP_3, kVirtualPageDown}, {SDLK_KP_0, kVirtualInsert},
    {SDLK_KP_PERIOD, kVirtualDelete}, {SDLK_KP_5, kVirtualClear},
};

// Pairs a physical key position with the key code that a US layout has there.
struct ScancodeKey
{
    SDL_Scancode scancode;
    SDL_Keycode keycode;
};

// The US punctuation keys by position.
constexpr ScancodeKey kUsPunctuation[] = {
    {SDL_SCANCODE_MINUS, SDLK_MINUS},
    {SDL_SCANCODE_EQUALS, SDLK_EQUALS},
    {SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET},
    {SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET},
    {SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH},
    {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON},
    {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE},
    {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE},
    {SDL_SCANCODE_COMMA, SDLK_COMMA},
    {SDL_SCANCODE_PERIOD, SDLK_PERIOD},
    {SDL_SCANCODE_SLASH, SDLK_SLASH},
};

// Zero means not found, so no table entry may map to virtual key 0.
int Find(const KeyPair* pairs, int count, SDL_Keycode keycode)
{
    for (int i = 0; i < count; ++i)
        if (pairs[i].keycode == keycode)
            return pairs[i].virtualKey;
    return 0;
}

// Letters give their upper-case character: SDLK_c is 'a' + 2 and becomes 'A' + 2, which is 67.
// Digits already equal their character code and pass through unchanged.
int VirtualKeyFromKeycode(SDL_Keycode keycode)
{
    if (keycode >= SDLK_a && keycode <= SDLK_z)
        return 'A' + (keycode - SDLK_a);
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return keycode;
    return Find(kKeys, SDL_arraysize(kKeys), keycode);
}

SDL_Keycode UsKeyAt(SDL_Scancode scancode)
{
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return SDLK_a + (scancode - SDL_SCANCODE_A);
    // SDL orders the digit scancodes 1 to 9 and then 0, so 0 cannot share this offset and has its
    // own test.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return SDLK_1 + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0)
        return SDLK_0;
    for (const ScancodeKey& key : kUsPunctuation)
        if (key.scancode == scancode)
            return key.keycode;
    return SDLK_UNKNOWN;
}

} // namespace

int VirtualKeyFromSdl(const SDL_Keysym& keysym)
{
    // This must come before the general lookup, because kKeys also holds the keypad keys and would
    // give their digit meaning. With NumLock off, keypad 8 becomes kVirtualUp; with it on,
    // kVirtualPad8. Keys outside the navigation table, such as keypad plus, fall through in both
    // cases.
    if ((keysym.mod & KMOD_NUM) == 0) {
        int navigation = Find(kKeypadNavigation, SDL_arraysize(kKeypadNavigation), keysym.sym);
        if (navigation != 0)
            return navigation;
    }
    int virtualKey = VirtualKeyFromKeycode(keysym.sym);
    // Key codes without a character carry SDLK_SCANCODE_MASK, so the second test keeps function
    // keys and the like out of the fallback by position.
    bool nonAsciiCharacter = keysym.sym >= 0x80 && (keysym.sym & SDLK_SCANCODE_MASK) == 0;
    // Layouts with other letters still reach the US key in that place. A key giving Cyrillic
    // U+0444 at SDL_SCANCODE_A has no entry of its own and becomes 'A'; a German o-umlaut at the
    // semicolon position becomes kVirtualSemicolon.
    if (virtualKey == 0 && nonAsciiCharacter)
        virtualKey = VirtualKeyFromKeycode(UsKeyAt(keysym.scancode));
    return virtualKey;
}

// Writes at most capacity key codes and returns how many were written, 0 for an unmapped key. The
// array is not touched when capacity is zero or negative.
int KeycodesForVirtualKey(int virtualKey, SDL_Keycode* keycodes, int capacity)
{
    int count = 0;
    if (capacity <= 0)
        return 0;
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        keycodes[count++] = SDLK_a + (virtualKey - 'A');
        return count;
    }
    if (virtualKey >= '0' && virtualKey <= '9') {
        keycodes[count++] = virtualKey;
        return count;
    }
    // Matches come in table order: kVirtualEnter gives SDLK_RETURN, SDLK_RETURN2 and
    // SDLK_KP_ENTER, and a capacity of 2 keeps the first two. kKeypadNavigation is not searched,
    // so kVirtualUp gives only SDLK_UP.
    for (const KeyPair& key : kKeys)
        if (key.virtualKey == virtualKey && count < capacity)
            keycodes[count++] = key.keycode;
    return count;
}
