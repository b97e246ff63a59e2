#include "engine/platform/virtual_keys.h"

namespace {

struct KeyPair
{
    SDL_Keycode keycode;
    int virtualKey;
};

// Every mapped key except letters and main-keyboard digits, which map by
// their character.
constexpr KeyPair kKeys[] = {
    {SDLK_UP, 0x26}, {SDLK_DOWN, 0x28}, {SDLK_LEFT, 0x25}, {SDLK_RIGHT, 0x27},
    {SDLK_BACKSPACE, 0x08}, {SDLK_TAB, 0x09}, {SDLK_CLEAR, 0x0C},
    {SDLK_RETURN, 0x0D}, {SDLK_RETURN2, 0x0D}, {SDLK_KP_ENTER, 0x0D},
    {SDLK_LSHIFT, 0x10}, {SDLK_RSHIFT, 0x10}, {SDLK_LCTRL, 0x11}, {SDLK_RCTRL, 0x11},
    {SDLK_LALT, 0x12}, {SDLK_RALT, 0x12}, {SDLK_MODE, 0x12},
    {SDLK_CAPSLOCK, 0x14}, {SDLK_ESCAPE, 0x1B}, {SDLK_SPACE, 0x20},
    {SDLK_PAGEUP, 0x21}, {SDLK_PAGEDOWN, 0x22}, {SDLK_END, 0x23}, {SDLK_HOME, 0x24},
    {SDLK_INSERT, 0x2D}, {SDLK_DELETE, 0x2E}, {SDLK_HELP, 0x2F},
    {SDLK_KP_0, 0x60}, {SDLK_KP_1, 0x61}, {SDLK_KP_2, 0x62}, {SDLK_KP_3, 0x63},
    {SDLK_KP_4, 0x64}, {SDLK_KP_5, 0x65}, {SDLK_KP_6, 0x66}, {SDLK_KP_7, 0x67},
    {SDLK_KP_8, 0x68}, {SDLK_KP_9, 0x69},
    {SDLK_KP_MULTIPLY, 0x6A}, {SDLK_KP_PLUS, 0x6B}, {SDLK_KP_MINUS, 0x6D},
    {SDLK_KP_PERIOD, 0x6E}, {SDLK_KP_DECIMAL, 0x6E}, {SDLK_KP_DIVIDE, 0x6F},
    {SDLK_F1, 0x70}, {SDLK_F2, 0x71}, {SDLK_F3, 0x72}, {SDLK_F4, 0x73},
    {SDLK_F5, 0x74}, {SDLK_F6, 0x75}, {SDLK_F7, 0x76}, {SDLK_F8, 0x77},
    {SDLK_F9, 0x78}, {SDLK_F10, 0x79}, {SDLK_F11, 0x7A}, {SDLK_F12, 0x7B},
    {SDLK_SEMICOLON, 0xBA}, {SDLK_EQUALS, 0xBB}, {SDLK_COMMA, 0xBC}, {SDLK_MINUS, 0xBD},
    {SDLK_PERIOD, 0xBE}, {SDLK_SLASH, 0xBF}, {SDLK_BACKQUOTE, 0xC0},
    {SDLK_LEFTBRACKET, 0xDB}, {SDLK_BACKSLASH, 0xDC}, {SDLK_RIGHTBRACKET, 0xDD},
    {SDLK_QUOTE, 0xDE},
};

// The keypad with NumLock off.
constexpr KeyPair kKeypadNavigation[] = {
    {SDLK_KP_8, 0x26}, {SDLK_KP_2, 0x28}, {SDLK_KP_4, 0x25}, {SDLK_KP_6, 0x27},
    {SDLK_KP_7, 0x24}, {SDLK_KP_1, 0x23}, {SDLK_KP_9, 0x21}, {SDLK_KP_3, 0x22},
    {SDLK_KP_0, 0x2D}, {SDLK_KP_PERIOD, 0x2E}, {SDLK_KP_5, 0x0C},
};

struct ScancodeKey
{
    SDL_Scancode scancode;
    SDL_Keycode keycode;
};

// The US punctuation keys by position.
constexpr ScancodeKey kUsPunctuation[] = {
    {SDL_SCANCODE_MINUS, SDLK_MINUS}, {SDL_SCANCODE_EQUALS, SDLK_EQUALS},
    {SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET}, {SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET},
    {SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH}, {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON},
    {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE}, {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE},
    {SDL_SCANCODE_COMMA, SDLK_COMMA}, {SDL_SCANCODE_PERIOD, SDLK_PERIOD},
    {SDL_SCANCODE_SLASH, SDLK_SLASH},
};

int Find(const KeyPair* pairs, int count, SDL_Keycode keycode)
{
    for (int i = 0; i < count; ++i)
        if (pairs[i].keycode == keycode)
            return pairs[i].virtualKey;
    return 0;
}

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
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return SDLK_1 + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0)
        return SDLK_0;
    for (const ScancodeKey& key : kUsPunctuation)
        if (key.scancode == scancode)
            return key.keycode;
    return SDLK_UNKNOWN;
}

}  // namespace

int VirtualKeyFromSdl(const SDL_Keysym& keysym)
{
    if ((keysym.mod & KMOD_NUM) == 0)
    {
        int navigation = Find(kKeypadNavigation, SDL_arraysize(kKeypadNavigation), keysym.sym);
        if (navigation != 0)
            return navigation;
    }
    int virtualKey = VirtualKeyFromKeycode(keysym.sym);
    bool nonAsciiCharacter = keysym.sym >= 0x80 && (keysym.sym & SDLK_SCANCODE_MASK) == 0;
    if (virtualKey == 0 && nonAsciiCharacter)
        virtualKey = VirtualKeyFromKeycode(UsKeyAt(keysym.scancode));
    return virtualKey;
}

int KeycodesForVirtualKey(int virtualKey, SDL_Keycode* keycodes, int capacity)
{
    int count = 0;
    if (capacity <= 0)
        return 0;
    if (virtualKey >= 'A' && virtualKey <= 'Z')
    {
        keycodes[count++] = SDLK_a + (virtualKey - 'A');
        return count;
    }
    if (virtualKey >= '0' && virtualKey <= '9')
    {
        keycodes[count++] = virtualKey;
        return count;
    }
    for (const KeyPair& key : kKeys)
        if (key.virtualKey == virtualKey && count < capacity)
            keycodes[count++] = key.keycode;
    return count;
}
