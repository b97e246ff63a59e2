/*
 * Translates between the system's virtual keys and the game's own key codes. One constant table
 * serves both directions, and each lookup scans it from the top and returns the first match.
 * Nothing is changed at run time, so the lookups need no set-up and keep no state.
 */
#include "engine/platform/key_table.h"

// The row number is not the game key code: code 5 has no row, so Home with code 6 sits at index 5.
// Rows may be reordered, but the count must match kKeyTableSize. A missing row would be filled
// with zeros and make virtual key 0 translate to game key 0, the up arrow.
const KeyTableEntry kKeyTable[kKeyTableSize] = {
    {kVirtualUp, kKeyArrowUp}, {kVirtualDown, kKeyArrowDown}, {kVirtualLeft, kKeyArrowLeft},
    {kVirtualRight, kKeyArrowRight},
    {kVirtualBackspace, kKeyBackspace},
    {kVirtualHome, kKeyHome}, {kVirtualEnd, kKeyEnd}, {kVirtualPageDown, kKeyPageDown},
    {kVirtualPageUp, kKeyPageUp},
    {kVirtualEnter, kKeyEnter}, {kVirtualInsert, kKeyInsert}, {kVirtualDelete, kKeyDelete},
    {kVirtualClear, kKeyClear}, {kVirtualTab, kKeyTab}, {kVirtualSpace, kKeySpace},
    {kVirtualShift, kKeyShift}, {kVirtualCtrl, kKeyCtrl}, {kVirtualAlt, kKeyAlt},
    {kVirtualEscape, kKeyEscape}, {kVirtualCapsLock, kKeyCapsLock}, {kVirtualHelp, kKeyHelp},
    {kVirtualF1, kKeyF1}, {kVirtualF2, kKeyF2}, {kVirtualF3, kKeyF3}, {kVirtualF4, kKeyF4},
    {kVirtualF5, kKeyF5}, {kVirtualF6, kKeyF6}, {kVirtualF7, kKeyF7}, {kVirtualF8, kKeyF8},
    {kVirtualF9, kKeyF9}, {kVirtualF10, kKeyF10}, {kVirtualF11, kKeyF11}, {kVirtualF12, kKeyF12},
    {'Q', kKeyQ}, {'W', kKeyW}, {'E', kKeyE}, {'R', kKeyR}, {'T', kKeyT}, {'Y', kKeyY},
    {'U', kKeyU}, {'I', kKeyI}, {'O', kKeyO}, {'P', kKeyP},
    {'A', kKeyA}, {'S', kKeyS}, {'D', kKeyD}, {'F', kKeyF}, {'G', kKeyG}, {'H', kKeyH},
    {'J', kKeyJ}, {'K', kKeyK}, {'L', kKeyL},
    {'Z', kKeyZ}, {'X', kKeyX}, {'C', kKeyC}, {'V', kKeyV}, {'B', kKeyB}, {'N', kKeyN},
    {'M', kKeyM},
    {'0', kKey0}, {'1', kKey1}, {'2', kKey2}, {'3', kKey3}, {'4', kKey4}, {'5', kKey5},
    {'6', kKey6}, {'7', kKey7}, {'8', kKey8}, {'9', kKey9},
    {kVirtualPeriod, kKeyPeriod}, {kVirtualComma, kKeyComma}, {kVirtualSlash, kKeySlash},
    {kVirtualBackQuote, kKeyBackQuote},
    {kVirtualPad0, kKeyPad0}, {kVirtualPad1, kKeyPad1}, {kVirtualPad2, kKeyPad2},
    {kVirtualPad3, kKeyPad3}, {kVirtualPad4, kKeyPad4}, {kVirtualPad5, kKeyPad5},
    {kVirtualPad6, kKeyPad6}, {kVirtualPad7, kKeyPad7}, {kVirtualPad8, kKeyPad8},
    {kVirtualPad9, kKeyPad9},
    {kVirtualPadMultiply, kKeyPadMultiply}, {kVirtualPadAdd, kKeyPadAdd},
    {kVirtualPadSubtract, kKeyPadSubtract}, {kVirtualPadDivide, kKeyPadDivide},
    {kVirtualPadDecimal, kKeyPadDecimal},
    {kVirtualMinus, kKeyMinus}, {kVirtualEquals, kKeyEquals},
    {kVirtualLeftBracket, kKeyLeftBracket}, {kVirtualRightBracket, kKeyRightBracket},
    {kVirtualSemicolon, kKeySemicolon}, {kVirtualQuote, kKeyQuote},
    {kVirtualBackslash, kKeyBackslash},
};

// Letters and digits are matched by their upper-case character value, so 'Q' gives 34 while 'q' is
// not treated as a letter.
int KeyCodeFromVirtualKey(int virtualKey)
{
    for (const KeyTableEntry& entry : kKeyTable)
        if (entry.virtualKey == virtualKey)
            return entry.gameKey;
    return -1;
}

// The reverse scan; code 5 runs through the whole table and gives -1.
int VirtualKeyFromKeyCode(int gameKey)
{
    for (const KeyTableEntry& entry : kKeyTable)
        if (entry.gameKey == gameKey)
            return entry.virtualKey;
    return -1;
}
