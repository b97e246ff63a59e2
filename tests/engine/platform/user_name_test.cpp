/*
 * Checks that a UTF-8 name is stored as UTF-16 only if it fits with its terminator, and that a
 * refused name leaves the buffer unchanged.
 */
#include "engine/platform/user_name.h"

#include <string>

#include <gtest/gtest.h>

TEST(UserName, ThirtyOneUnitsFitThirtyTwoDoNot)
{
    char16_t buffer[kUserNameBufferSize] = u"old";

    EXPECT_FALSE(StoreUserName(std::string(32, 'x'), buffer));
    EXPECT_EQ(std::u16string(buffer), u"old");

    ASSERT_TRUE(StoreUserName(std::string(31, 'y'), buffer));
    EXPECT_EQ(std::u16string(buffer), std::u16string(31, u'y'));

    // Units, not bytes, count: 16 two-unit characters do not fit.
    std::string emoji;
    // Each character is a surrogate pair, so 16 of them make 32 units.
    for (int i = 0; i < 16; ++i)
        emoji += "\xF0\x9F\x98\x80";
    EXPECT_FALSE(StoreUserName(emoji, buffer));
    ASSERT_TRUE(StoreUserName("J\xC3\xBCrgen", buffer));
    EXPECT_EQ(std::u16string(buffer), u"J\u00FCrgen");
}

TEST(UserName, ReadsTheLoggedOnUser)
{
    // Starts zeroed, so a non-zero first unit must have been written by the call.
    char16_t buffer[kUserNameBufferSize] = {};
    GetWindowsUserName(buffer);
    EXPECT_NE(buffer[0], u'\0');
}
