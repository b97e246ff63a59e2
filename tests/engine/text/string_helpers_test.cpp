#include "engine/text/trim.h"
#include "engine/text/upper_case.h"

#include <gtest/gtest.h>

TEST(TrimWhitespace, RemovesBlanksAtBothEndsOnly)
{
    struct Case
    {
        std::u16string in;
        std::u16string expected;
    };
    const Case cases[] = {
        {u"  \t", u""},
        {u"", u""},
        {u"\r\n two words \t", u"two words"},
        {u"x", u"x"},
        {u"\u00a0x\u00a0", u"\u00a0x\u00a0"}, // only the four ASCII blanks
    };
    for (const Case& c : cases) {
        std::u16string text = c.in;
        TrimWhitespace(text);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(ToUpperUserLocale, UpperCasesAsciiAndKeepsOtherBytes)
{
    // UTF-8 and "C" locales alike change only the ASCII letters here.
    EXPECT_EQ(ToUpperUserLocale("icon_coin 7z"), "ICON_COIN 7Z");
    EXPECT_EQ(ToUpperUserLocale("\xC3\xA9"), "\xC3\xA9");
}
