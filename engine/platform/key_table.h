#pragma once

#include "engine/platform/virtual_key_codes.h"

// The game's own key codes and the fixed table that translates virtual keys
// into them. Screens and controls test game key codes only.

// 0-95; 5 is unused.
enum GameKey : int
{
    kKeyArrowUp = 0,
    kKeyArrowDown = 1,
    kKeyArrowLeft = 2,
    kKeyArrowRight = 3,
    kKeyBackspace = 4,
    kKeyHome = 6,
    kKeyEnd = 7,
    kKeyPageDown = 8,
    kKeyPageUp = 9,
    kKeyEnter = 10,
    kKeyInsert = 11,
    kKeyDelete = 12,
    kKeyClear = 13,
    kKeyTab = 14,
    kKeySpace = 15,
    kKeyShift = 16,
    kKeyCtrl = 17,
    kKeyAlt = 18,
    kKeyEscape = 19,
    kKeyCapsLock = 20,
    kKeyHelp = 21,
    kKeyF1 = 22,
    kKeyF2 = 23,
    kKeyF3 = 24,
    kKeyF4 = 25,
    kKeyF5 = 26,
    kKeyF6 = 27,
    kKeyF7 = 28,
    kKeyF8 = 29,
    kKeyF9 = 30,
    kKeyF10 = 31,
    kKeyF11 = 32,
    kKeyF12 = 33,
    kKeyQ = 34,
    kKeyW = 35,
    kKeyE = 36,
    kKeyR = 37,
    kKeyT = 38,
    kKeyY = 39,
    kKeyU = 40,
    kKeyI = 41,
    kKeyO = 42,
    kKeyP = 43,
    kKeyA = 44,
    kKeyS = 45,
    kKeyD = 46,
    kKeyF = 47,
    kKeyG = 48,
    kKeyH = 49,
    kKeyJ = 50,
    kKeyK = 51,
    kKeyL = 52,
    kKeyZ = 53,
    kKeyX = 54,
    kKeyC = 55,
    kKeyV = 56,
    kKeyB = 57,
    kKeyN = 58,
    kKeyM = 59,
    kKey0 = 60,
    kKey1 = 61,
    kKey2 = 62,
    kKey3 = 63,
    kKey4 = 64,
    kKey5 = 65,
    kKey6 = 66,
    kKey7 = 67,
    kKey8 = 68,
    kKey9 = 69,
    kKeyPeriod = 70,
    kKeyComma = 71,
    kKeySlash = 72,
    kKeyBackQuote = 73,
    kKeyPad0 = 74,
    kKeyPad1 = 75,
    kKeyPad2 = 76,
    kKeyPad3 = 77,
    kKeyPad4 = 78,
    kKeyPad5 = 79,
    kKeyPad6 = 80,
    kKeyPad7 = 81,
    kKeyPad8 = 82,
    kKeyPad9 = 83,
    kKeyPadMultiply = 84,
    kKeyPadAdd = 85,
    kKeyPadSubtract = 86,
    kKeyPadDivide = 87,
    kKeyPadDecimal = 88,
    kKeyMinus = 89,
    kKeyEquals = 90,
    kKeyLeftBracket = 91,
    kKeyRightBracket = 92,
    kKeySemicolon = 93,
    kKeyQuote = 94,
    kKeyBackslash = 95,
};

struct KeyTableEntry
{
    int virtualKey;
    int gameKey;
};

constexpr int kKeyTableSize = 95;
extern const KeyTableEntry kKeyTable[kKeyTableSize];

// The game key of a virtual key, or -1 when the table does not hold it.
int KeyCodeFromVirtualKey(int virtualKey);
// The virtual key of a game key, or -1 when the table does not hold it.
int VirtualKeyFromKeyCode(int gameKey);
