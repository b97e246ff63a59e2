#pragma once

// The game's own key codes (0-95, 5 unused) and the fixed table that
// translates Windows-style virtual keys into them. Screens and controls test
// game key codes only.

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
