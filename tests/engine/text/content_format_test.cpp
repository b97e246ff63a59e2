#include "engine/text/content_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormatContentText, FittingTextsAreFilled)
{
    std::u16string out;
    const std::u16string name = u"Gold";
    EXPECT_EQ(FormatContentText(out, u"You got %d crystals!", 3), u"You got 3 crystals!");
    EXPECT_EQ(FormatContentText(out, u"%s: %02d:%02d", name, 2, 5), u"Gold: 02:05");
    EXPECT_EQ(FormatContentText(out, u"100%% sure, %-3d|", 7), u"100% sure, 7  |");
    // Values left over are not shown; a text without conversions stands.
    EXPECT_EQ(FormatContentText(out, u"%d min", 2, 5), u"2 min");
    EXPECT_EQ(FormatContentText(out, u"No value here", 9), u"No value here");
    EXPECT_EQ(FormatContentText(out, nullptr, 9), u"");
}

// A text whose conversions do not fit the values shows every part of it
// but the conversions, and never reads a value as something it is not.
TEST(FormatContentText, TextsThatDoNotFitShowNoValue)
{
    struct Case
    {
        const char16_t* format;
        const char16_t* shown;
    };
    const Case cases[] = {
        {u"Crystals: %s", u"Crystals: "},           // a text for a number
        {u"Crystals: %d of %d", u"Crystals:  of "}, // more conversions than values
        {u"Time %f", u"Time "},                     // no such wide conversion
        {u"%n%n%n%s%s", u""},                       // what a C library would write through
        {u"Worth %q!", u"Worth !"},                 // an unknown letter
        {u"Cut off %", u"Cut off %"},               // a lone sign at the end
        {u"Cut off %-05", u"Cut off %-05"},         // no letter after the width
        {u"50% off %s", u"50% off "},               // a sign that starts no conversion stays
        {u"%%d %s", u"%d "},                        // an escaped sign is no conversion
    };
    std::u16string out;
    const FormatArg args[] = {FormatArg(5)};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(ContentFormatFits(cases[i].format, args));
        EXPECT_EQ(FormatContentTextArgs(out, cases[i].format, args), cases[i].shown);
    }
    // Without any value a text with a conversion does not fit either.
    EXPECT_EQ(FormatContentText(out, u"You got %d!"), u"You got !");
}

} // namespace
