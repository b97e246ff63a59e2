/*
 * Pins down the printf-like rules of FormatString and FormatWideString, including where they part
 * from the C library: missing arguments print nothing, a number before f sets the decimals, and
 * widths are capped. Each call replaces the contents of the caller's string and returns the text,
 * so one string serves a whole test.
 */
#include "engine/text/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FormatString, Integers)
{
    std::string out;
    struct Case
    {
        const char* format;
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {"%04d", 7, "0007"},
        {"%-4d|", 7, "7   |"},
        {"%-05d|", 7, "7    |"}, // left-justified pads with blanks only
        {"%05d", -42, "-0042"},
        {"%5d", -42, "  -42"},
        {"%d", 0, "0"},
        {"%i", std::numeric_limits<int>::min(), "-2147483648"},
        {"%1d", 1234, "1234"},
        {"%x", 255, "ff"},
        {"%X", 255, "FF"},
        {"%08X", 0xBEEF, "0000BEEF"},
        {"%u", -1, "4294967295"},
        {"%x", -1, "ffffffff"},
        {"ach_%02d_name", 5, "ach_05_name"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatString(out, c.format, c.value), c.expected) << c.format;

    EXPECT_EQ(FormatString(out, "level_%02d_%02d.xml", 1, 3), "level_01_03.xml");
}

TEST(FormatString, ArgumentsKeepTheirLow32Bits)
{
    std::string out;
    EXPECT_EQ(FormatString(out, "%u", 0x1'0000'0005LL), "5");
    EXPECT_EQ(FormatString(out, "%d", 4294967295u), "-1");
    EXPECT_EQ(FormatString(out, "%d", static_cast<short>(-3)), "-3");
}

TEST(FormatString, TextsAndCharacters)
{
    std::string out;
    const std::string owned = "abc";
    EXPECT_EQ(FormatString(out, "[%s]", static_cast<const char*>(nullptr)), "[(null)]");
    EXPECT_EQ(FormatString(out, "[%s]", nullptr), "[(null)]");
    // A leading zero pads texts with zeros too, which the C standard leaves undefined.
    EXPECT_EQ(FormatString(out, "[%5s][%-5s][%05s]", "ab", owned, "x"), "[   ab][abc  ][0000x]");
    // 0x169 keeps 0x69, the letter i.
    EXPECT_EQ(FormatString(out, "%c%c", 'h', 0x169), "hi"); // low byte only
    EXPECT_EQ(FormatString(out, "%3c|", 'z'), "  z|");
}

TEST(FormatString, PercentSignsAndUnknownConversions)
{
    std::string out;
    EXPECT_EQ(FormatString(out, "100%%"), "100%");
    // An unknown conversion is dropped without using up an argument, so 5 is still there for %d.
    EXPECT_EQ(FormatString(out, "%q%d", 5), "5");
    // "." is the conversion here: "2f" is copied and 1.5 stays for the next one.
    EXPECT_EQ(FormatString(out, "%5.2f|%.1f", 1.5), "2f|1.5");
    EXPECT_EQ(FormatString(out, "ends %"), "ends ");
    EXPECT_EQ(FormatString(out, "ends %05", 3), "ends ");
    // A minus after the zero is not taken as a flag: "%0-" is dropped as an unknown conversion,
    // "5d|" is copied as plain text and 3 stays unused.
    EXPECT_EQ(FormatString(out, "%0-5d|", 3), "5d|");
}

// A float given to an integer conversion is cut toward zero and held to the int range, so 1e20
// prints as 2147483647.
TEST(FormatString, MissingOrMismatchedArgumentsPrintNothing)
{
    std::string out;
    EXPECT_EQ(FormatString(out, "a%db%sc"), "abc");
    // A mismatched argument is still used up: "text" goes to %d and 7 to %s, both printing
    // nothing, which leaves 8 for the last %d.
    EXPECT_EQ(FormatString(out, "%d|%s|%d", "text", 7, 8), "||8");
    EXPECT_EQ(FormatString(out, "%s", u"wide"), "");
    // Numbers convert between the integer and float conversions.
    EXPECT_EQ(FormatString(out, "%d %d %d", 3.9, -3.9, 1e20), "3 -3 2147483647");
    EXPECT_EQ(FormatString(out, "%.1f", 3), "3.0");
}

TEST(FormatString, Floats)
{
    std::string out;
    struct Case
    {
        const char* format;
        double value;
        const char* expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // A dot right after the percent sign is skipped, so "%.2f" and "%2f" both mean two decimals;
    // without a number there are four. Values pass through single precision, which is why 1e300
    // becomes inf.
    const Case cases[] = {
        {"%f", 2.5, "2.5000"},
        {"%.2f", 0.999, "1.00"},
        {"%.2f", -0.004, "-0.00"},
        {"%1f", 3.14159, "3.1"},
        {"%.2f", 1234567.89, "1234567.88"}, // narrowed to single precision
        {"%08f", 1.5, "1.50000000"},        // the field is the number of decimals, no padding
        {"%-9f", 0.5, "0.500000000"},
        {"%12f", 0.5, "0.500000000"}, // at most 9 decimals
        {"%.2f", 5000000000.0, "5000000000.00"},
        {"%.1f", -3.0e38, "-300000000549775575777803994281145270272.0"},
        {"%.2f", 1e300, "inf"},
        {"%f", -inf, "-inf"},
        {"%f", std::nan(""), "nan"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatString(out, c.format, c.value), c.expected) << c.format << " " << c.value;

    const float single = 0.25f;
    EXPECT_EQ(FormatString(out, "size=\"%.2f,%.2f\" ", single, 1.0), "size=\"0.25,1.00\" ");
}

TEST(FormatString, ReusesTheOutputString)
{
    std::string out = "previous contents that are longer";
    EXPECT_EQ(FormatString(out, "%d", 1), "1");
    // An empty or null format still clears what the previous call left.
    EXPECT_EQ(FormatString(out, ""), "");
    EXPECT_EQ(FormatString(out, nullptr), "");
}

TEST(FormatString, HugeWidthIsLimited)
{
    std::string out;
    // Twenty nines exceed even a 64-bit integer, so the width has to be bounded while it is read.
    // The padding stops at 4096 characters in total, with the digit last.
    FormatString(out, "%99999999999999999999d", 1);
    EXPECT_EQ(out.size(), 4096u);
    EXPECT_EQ(out.back(), '1');
}

TEST(FormatWideString, Conversions)
{
    std::u16string out;
    EXPECT_EQ(FormatWideString(out, u"%c", 0x416), u"\u0416");
    // 0x10041 keeps 0x0041, the letter A.
    EXPECT_EQ(FormatWideString(out, u"%c", 0x10041), u"A"); // low 16 bits
    EXPECT_EQ(FormatWideString(out, u"%s: %03d", u"Score", 9), u"Score: 009");
    EXPECT_EQ(FormatWideString(out, u"%s", std::u16string(u"\u00e9t\u00e9")), u"\u00e9t\u00e9");
    EXPECT_EQ(FormatWideString(out, u"[%s]", nullptr), u"[(null)]");
    EXPECT_EQ(FormatWideString(out, u"%-3x|%X", 10, 0xABC), u"a  |ABC");
    // A narrow text does not fit the wide %s and prints nothing, just as a wide one does in
    // FormatString.
    EXPECT_EQ(FormatWideString(out, u"%s", "narrow"), u"");
}

TEST(FormatWideString, HasNoFloatsAndNoDotSkip)
{
    std::u16string out;
    EXPECT_EQ(FormatWideString(out, u"%f%d", 2.5, 1), u"2"); // %f dropped; %d takes 2.5
    EXPECT_EQ(FormatWideString(out, u"%f%d", 7), u"7");
    // The dot is itself an unknown conversion here: "%." is dropped, "2d" is copied and 7 stays
    // unused.
    EXPECT_EQ(FormatWideString(out, u"%.2d", 7), u"2d");
}
