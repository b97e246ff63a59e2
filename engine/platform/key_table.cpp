#include "engine/platform/key_table.h"

const KeyTableEntry kKeyTable[kKeyTableSize] = {
    // Arrows: up, down, left, right.
    {0x26, 0}, {0x28, 1}, {0x25, 2}, {0x27, 3},
    // Backspace.
    {0x08, 4},
    // Home, End, Page Down, Page Up.
    {0x24, 6}, {0x23, 7}, {0x22, 8}, {0x21, 9},
    // Enter, Insert, Delete, Clear, Tab, Space.
    {0x0D, 10}, {0x2D, 11}, {0x2E, 12}, {0x0C, 13}, {0x09, 14}, {0x20, 15},
    // Shift, Ctrl, Alt, Escape, Caps Lock, Help.
    {0x10, 16}, {0x11, 17}, {0x12, 18}, {0x1B, 19}, {0x14, 20}, {0x2F, 21},
    // F1-F12.
    {0x70, 22}, {0x71, 23}, {0x72, 24}, {0x73, 25}, {0x74, 26}, {0x75, 27},
    {0x76, 28}, {0x77, 29}, {0x78, 30}, {0x79, 31}, {0x7A, 32}, {0x7B, 33},
    // Q W E R T Y U I O P.
    {'Q', 34}, {'W', 35}, {'E', 36}, {'R', 37}, {'T', 38},
    {'Y', 39}, {'U', 40}, {'I', 41}, {'O', 42}, {'P', 43},
    // A S D F G H J K L.
    {'A', 44}, {'S', 45}, {'D', 46}, {'F', 47}, {'G', 48},
    {'H', 49}, {'J', 50}, {'K', 51}, {'L', 52},
    // Z X C V B N M.
    {'Z', 53}, {'X', 54}, {'C', 55}, {'V', 56}, {'B', 57}, {'N', 58}, {'M', 59},
    // Main keyboard digits 0-9.
    {'0', 60}, {'1', 61}, {'2', 62}, {'3', 63}, {'4', 64},
    {'5', 65}, {'6', 66}, {'7', 67}, {'8', 68}, {'9', 69},
    // Period, comma, slash, back quote.
    {0xBE, 70}, {0xBC, 71}, {0xBF, 72}, {0xC0, 73},
    // Keypad 0-9.
    {0x60, 74}, {0x61, 75}, {0x62, 76}, {0x63, 77}, {0x64, 78},
    {0x65, 79}, {0x66, 80}, {0x67, 81}, {0x68, 82}, {0x69, 83},
    // Keypad multiply, add, subtract, divide, decimal point.
    {0x6A, 84}, {0x6B, 85}, {0x6D, 86}, {0x6F, 87}, {0x6E, 88},
    // Minus, equals, left bracket, right bracket, semicolon, quote, backslash.
    {0xBD, 89}, {0xBB, 90}, {0xDB, 91}, {0xDD, 92}, {0xBA, 93}, {0xDE, 94}, {0xDC, 95},
};

int KeyCodeFromVirtualKey(int virtualKey)
{
    for (const KeyTableEntry& entry : kKeyTable)
        if (entry.virtualKey == virtualKey)
            return entry.gameKey;
    return -1;
}

int VirtualKeyFromKeyCode(int gameKey)
{
    for (const KeyTableEntry& entry : kKeyTable)
        if (entry.gameKey == gameKey)
            return entry.virtualKey;
    return -1;
}
