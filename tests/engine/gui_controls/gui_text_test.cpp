/*
 * Checks how a GUI text breaks its string into lines, places and draws them, and takes its content
 * from layout attributes. Wrapping is tested directly through GUIText::WrapText, with a table of
 * exact results and with random texts. Placement is read back from the drawn quads, so the
 * expected positions depend on the fixture's font, whose glyphs are as wide as the text size.
 * Attribute tests build controls from XML elements and need the value and string tables that SetUp
 * loads.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/gui/gui_text.h"
#include "engine/math/random.h"
#include "engine/platform/file_version.h"
#include "engine/platform/user_name.h"
#include "engine/text/utf.h"
#include "tests/engine/gui_controls/gui_text_fixture.h"

namespace {

using Lines = std::vector<std::u16string>;

class TextTest : public GuiTextTest
{
protected:
    void SetUp() override
    {
        GuiTextTest::SetUp();
        // Both tables have to be on disk before LoadFont, which mounts only the files written so
        // far.
        WriteFile("values.xml", R"(<ValueTable><Value name="coins" value="2.7"/>)"
                                R"(<Value name="fs_title" value="18"/></ValueTable>)");
        WriteFile("strings.xml", R"(<StringTable><String name="greeting" value="Hello\World"/>)"
                                 R"(<String name="version" value="Version"/></StringTable>)");
        LoadFont();
        ASSERT_TRUE(m_values.Load("values"));
        ASSERT_TRUE(m_strings.Load("strings"));
    }

    // No test hands these tables to a control: an attribute such as font_size="fs_title" finds its
    // entry by name while they are loaded.
    ValueTable m_values;
    StringTable m_strings;
};

} // namespace

TEST_F(TextTest, WrapTable)
{
    struct Case
    {
        std::u16string text;
        float width; // in characters of size 10
        bool wrap;
        Lines lines;
    };
    // Without wrap the width is ignored and only a backslash breaks, so "aaa bbb" stays whole at 2
    // characters. With wrap, a line that fits exactly is kept (7 characters in 70 units), a word
    // wider than the box stays in one piece, and Chinese text may break between any two of the
    // characters used here. A trailing backslash gives an empty last line without wrap and none
    // with it.
    const Case cases[] = {
        {u"A\\B", 1, false, {u"A", u"B"}},
        {u"A\\", 10, false, {u"A", u""}},
        {u"", 10, false, {u""}},
        {u"aaa bbb", 2, false, {u"aaa bbb"}},
        {u"A\\", 10, true, {u"A"}},
        {u"A\\B", 0.5f, true, {u"A", u"B"}},
        {u"A\\B", 10, true, {u"A", u"B"}},
        {u"", 10, true, {u""}},
        {u"aaa bbb", 5, true, {u"aaa", u"bbb"}},
        {u"aaa bbb", 7, true, {u"aaa bbb"}},
        {u"ab aaaaaaaa b", 3, true, {u"ab", u"aaaaaaaa", u"b"}},
        {u"aaa bbb ccc", 5, true, {u"aaa", u"bbb", u"ccc"}},
        {u"一二三四五", 3, true, {u"一二三", u"四五"}},
        {u"ab 一二三四五", 4, true, {u"ab 一", u"二三四五"}},
    };
    for (const Case& c : cases) {
        // The old entry proves that WrapText replaces what the vector held instead of adding to
        // it.
        Lines lines{u"stale"};
        GUIText::WrapText(c.text, lines, 10, c.width * 10, c.wrap);
        EXPECT_EQ(lines, c.lines) << WideToUtf8(c.text) << " at " << c.width;
    }
}

TEST_F(TextTest, WrappedLinesNeverOverflowTheirBox)
{
    // A fixed seed gives the same 200 texts on each run, so a failure can be repeated.
    SeedRandom(7);
    for (int round = 0; round < 200; ++round) {
        std::u16string text;
        const int words = RandomRange(1, 12);
        for (int w = 0; w < words; ++w) {
            if (w > 0)
                text += RandomRange(0, 8) == 0 ? u'\\' : u' ';
            // Wrapping does not split a long word, so the width check below holds only while the
            // longest word made here fits the narrowest box.
            text.append(static_cast<size_t>(RandomRange(1, 6)), u'a');
        }
        const float width = static_cast<float>(RandomRange(5, 15)) * 10.0f;
        Lines lines;
        GUIText::WrapText(text, lines, 10, width, true);
        std::u16string joined;
        for (const std::u16string& line : lines) {
            EXPECT_LE(g_fontManager->MeasureStringWidth(line, 10, false), width)
                << WideToUtf8(text) << " at " << width << ": " << WideToUtf8(line);
            joined += line;
        }
        // Nothing but the break characters is lost.
        std::u16string letters;
        for (const char16_t c : text)
            if (c == u'a')
                letters += c;
        // Spaces are the only characters taken out of the joined lines, so a backslash left in a
        // line fails the comparison just as a lost letter does.
        EXPECT_EQ(std::u16string(joined.begin(), std::remove(joined.begin(), joined.end(), u' ')),
                  letters);
    }
}

TEST_F(TextTest, LinesAreCentredAsABlock)
{
    struct Case
    {
        std::u16string text;
        std::vector<float> middles;
    };
    // Neighbouring lines are 20 apart, the text size, and the box is centred on 0. In the last row
    // the empty middle line has no glyph and so no entry, but it still takes up the step from 20
    // to -20.
    const Case cases[] = {
        {u"A", {0}},
        {u"A\\B", {11, -9}},
        {u"A\\B\\C", {20, 0, -20}},
        // An empty line still steps down.
        {u"A\\\\C", {20, -20}},
    };
    for (const Case& c : cases) {
        GUIText text(1, -100, -50, 200, 100, 0, 20);
        text.SetText(c.text);
        EXPECT_EQ(LinesDrawn(text, 20).middles, c.middles) << WideToUtf8(c.text);
    }
}

TEST_F(TextTest, AlignmentAndCentringCode)
{
    struct Case
    {
        int align;
        std::u16string text;
        float start;
    };
    // "AB" is 40 wide in a box from -100 to 100: left starts at -100, right at 100 - 40 = 60,
    // centred at -20. An align of 7 centres too. The code ^c overrides align 0 and adds nothing to
    // the width.
    for (const Case& c : {Case{0, u"AB", -100},
                          {2, u"AB", 60},
                          {1, u"AB", -20},
                          {7, u"AB", -20},
                          {0, u"^cAB", -20}}) {
        GUIText text(1, -100, -50, 200, 100, 0, 20);
        text.SetAlign(c.align);
        text.SetText(c.text);
        const auto lines = LinesDrawn(text, 20);
        ASSERT_EQ(lines.starts.size(), 1u);
        EXPECT_EQ(lines.starts[0], c.start) << c.align << " " << WideToUtf8(c.text);
    }
}

TEST_F(TextTest, LinesKeepTheWidthTheyWereBrokenAt)
{
    GUIText text(1, 0, 0, 50, 20, 0, 10);
    text.SetWrap(true);
    text.SetText(u"aaa bbb");
    // The text was broken for 50 units, or 5 characters. The new box would hold all 70 units on
    // one line, yet the old lines stay, which gives a width of 30 and a height of 2 x 10.
    text.SetRect({0, 0, 500, 20});
    EXPECT_EQ(text.GetLines(), (Lines{u"aaa", u"bbb"}));
    EXPECT_EQ(text.GetTextWidth(), 30);
    EXPECT_EQ(text.GetTextHeight(), 20);
}

TEST_F(TextTest, NothingIsDrawnHiddenTransparentOrWithoutLines)
{
    GUIText empty(1, 0, 0, 50, 20, 0, 10);
    EXPECT_TRUE(DrawnQuads(empty).empty());
    GUIText hidden(1, 0, 0, 50, 20, 0, 10);
    hidden.SetText(u"abc");
    hidden.SetVisible(false);
    EXPECT_TRUE(DrawnQuads(hidden).empty());
    hidden.SetVisible(true);
    // Shown again first, so that only the zero alpha can keep the text from being drawn.
    hidden.SetColour(0x00FFFFFF);
    EXPECT_TRUE(DrawnQuads(hidden).empty());
}

TEST_F(TextTest, LayoutAttributesAndFlagLetters)
{
    struct Case
    {
        std::string element;
        std::u16string text;
        float fontSize;
    };
    char16_t user[kUserNameBufferSize] = {};
    GetWindowsUserName(user);
    const std::string& version = GetFileVersionString();
    // The build may carry no version string; the "v" flag then gives an empty text, without the
    // "Version" prefix.
    const std::u16string versioned = version.empty() ? u"" : u"Version " + NarrowToWide(version);
    // A missing or unknown font size falls back to 32. With "l" the text names a value and shows
    // it cut to a whole number, 2.7 as 2, or 0 when there is no such value; "v" wins when both
    // flags are set.
    const Case cases[] = {
        {R"(<text font_size="24"/>)", u"", 24},
        {R"(<text font_size="fs_title"/>)", u"", 18},
        {R"(<text/>)", u"", 32},
        {R"(<text font_size="unknown_name"/>)", u"", 32},
        {R"(<text text="greeting"/>)", u"Hello\\World", 32},
        {R"(<text text="no_such_key"/>)", u"", 32},
        {R"(<text text="version" flags="v"/>)", versioned, 32},
        {R"(<text flags="u"/>)", user, 32},
        {R"(<text flags="l" text="coins"/>)", u"2", 32},
        {R"(<text flags="l" text="missing"/>)", u"0", 32},
        {R"(<text text="version" flags="lv"/>)", versioned, 32},
    };
    for (const Case& c : cases) {
        auto control = MakeControl(c.element);
        auto* text = dynamic_cast<GUIText*>(control.get());
        ASSERT_NE(text, nullptr) << c.element;
        EXPECT_EQ(text->GetText(), c.text) << c.element;
        EXPECT_EQ(text->GetFontSize(), c.fontSize) << c.element;
        EXPECT_EQ(text->GetKind(), kControlText);
        EXPECT_EQ(text->GetColour(), 0xFF323232u);
    }
    auto control = MakeControl(
        R"(<text text="greeting" x="-10" y="5" w="300" h="-40" color="FF102030" align="2" font="3"/>)");
    auto* text = dynamic_cast<GUIText*>(control.get());
    ASSERT_NE(text, nullptr);
    // GetText keeps the backslash of "greeting"; only the lines are split at it.
    EXPECT_EQ(text->GetLines(), (Lines{u"Hello", u"World"}));
    // A negative height is kept as written, so the second y is 5 - 40 = -35, below the first.
    ExpectRect(text->GetRect(), {-10, 5, 290, -35});
    EXPECT_EQ(text->GetColour(), 0xFF102030u);
    EXPECT_EQ(text->GetFont(), 3);
    EXPECT_TRUE(text->IsPassThrough());
}
