/*
 * Checks that the key table is a one-to-one mapping between virtual keys and game keys, and that
 * the lookups in both directions agree with it and return -1 for unknown codes.
 */
#include "engine/platform/key_table.h"

#include <set>

#include <gtest/gtest.h>

TEST(KeyTable, HoldsEveryVirtualKeyAndGameKeyOnceWithoutFive)
{
    std::set<int> virtualKeys;
    std::set<int> gameKeys;
    for (const KeyTableEntry& entry : kKeyTable) {
        // The second member of insert's result is false for a value already in the set, which
        // reveals duplicates.
        EXPECT_TRUE(virtualKeys.insert(entry.virtualKey).second) << entry.virtualKey;
        EXPECT_TRUE(gameKeys.insert(entry.gameKey).second) << entry.gameKey;
        EXPECT_EQ(KeyCodeFromVirtualKey(entry.virtualKey), entry.gameKey);
        EXPECT_EQ(VirtualKeyFromKeyCode(entry.gameKey), entry.virtualKey);
    }
    // Together these four checks fix the exact set: 0 to 95 would be 96 values, and without 5
    // there are 95.
    EXPECT_EQ(gameKeys.count(5), 0u);
    EXPECT_EQ(*gameKeys.begin(), 0);
    EXPECT_EQ(*gameKeys.rbegin(), 95);
    EXPECT_EQ(gameKeys.size(), 95u);
}

TEST(KeyTable, SpotChecksAndUnknownKeys)
{
    struct Case
    {
        int virtualKey;
        int gameKey;
    };
    // Game key 0 is a valid result, as for 0x26, so callers have to test for -1 and not for zero.
    const Case cases[] = {
        {'A', 44},
        {'B', 57},
        {'Q', 34},
        {'Z', 53},
        {'M', 59},
        {0x73, 25},
        {0x0D, 10},
        {0x12, 18},
        {0x30, 60},
        {0x39, 69},
        {0x60, 74},
        {0x68, 82},
        {0x6E, 88},
        {0xDC, 95},
        {0x26, 0},
        {0x21, 9},
        {0x22, 8},
        // Not in the table: the Windows key, 0, a negative code.
        {0x5B, -1},
        {0, -1},
        {-1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyCodeFromVirtualKey(c.virtualKey), c.gameKey) << c.virtualKey;
    // 5 is the gap inside the range; 96 and -1 lie just outside it.
    EXPECT_EQ(VirtualKeyFromKeyCode(5), -1);
    EXPECT_EQ(VirtualKeyFromKeyCode(96), -1);
    EXPECT_EQ(VirtualKeyFromKeyCode(-1), -1);
}
