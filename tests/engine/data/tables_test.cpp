/*
 * Runs the string and value tables against XML files that each test writes into its own temporary
 * content folder. A test writes its files with AddContent, loads them by bare name and then
 * queries the result, so the order of the Load calls decides which of two equal names wins. Some
 * tests create the table through its Create function, which also sets a global pointer, and others
 * use a table on the stack. The last test needs no files and checks text replacement on strings in
 * memory.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "engine/data/replace_with_code.h"
#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "tests/engine/data/content_fixture.h"

namespace {

class TablesTest : public ContentTest
{};

TEST_F(TablesTest, StringsKeepTheFirstValueLoaded)
{
    // Good entries are mixed with ones the lookups below must not find: a String without a value,
    // one without a name and an element with another tag. The accented entry is UTF-8 with an
    // entity, so a correct load turns the bytes C3 A9 into U+00E9 and E2 82 AC into U+20AC.
    AddContent("strings.xml", "<StringTable>"
                              "<String name='title' value='First'/>"
                              "<String name='title' value='Second line'/>"
                              "<String name='novalue'/>"
                              "<String value='noname'/>"
                              "<String name='empty' value=''/>"
                              "<Other name='other' value='x'/>"
                              "<String name='caf\xC3\xA9' value='\xE2\x82\xAC 5 &amp; more'/>"
                              "</StringTable>");
    AddContent("story.xml", "<StringTable><String name='title' value='Later file'/><String "
                            "name='story' value='s'/></StringTable>");
    AddContent("wrong.xml", "<ValueTable><String name='wrong' value='w'/></ValueTable>");
    // The String element is complete but the root is not closed, so the whole file is refused and
    // "broken" stays out of the table.
    AddContent("broken.xml", "<StringTable><String name='broken' value='b'/>");

    StringTable* table = CreateStringTable();
    EXPECT_EQ(g_stringTable, table);
    // A second create call hands back the existing table, which is why a single delete is enough
    // at the end.
    EXPECT_EQ(CreateStringTable(), table);
    EXPECT_TRUE(table->Load("strings"));
    EXPECT_TRUE(table->Load("story"));
    EXPECT_FALSE(table->Load("wrong"));
    EXPECT_FALSE(table->Load("broken"));
    EXPECT_FALSE(table->Load("missing"));

    EXPECT_EQ(table->Get(u"title"), u"First");
    EXPECT_EQ(table->Get(u"story"), u"s");
    EXPECT_EQ(table->Get(u"caf\u00e9"), u"\u20ac 5 & more");
    EXPECT_EQ(table->GetByAsciiKey("title"), u"First");
    EXPECT_EQ(std::u16string(table->GetTextByAsciiKey("story")), u"s");
    // Absent names give an empty string, so a caller cannot tell a missing entry from one whose
    // value is empty.
    for (const char16_t* absent :
         {u"novalue", u"noname", u"other", u"wrong", u"broken", u"nothing"})
        EXPECT_EQ(table->Get(absent), u"") << "not in the table";
    EXPECT_EQ(std::u16string(table->GetText(u"nothing")), u"");

    delete table;
    EXPECT_EQ(g_stringTable, nullptr);
}

TEST_F(TablesTest, StringsGoThroughTheTextFilterAsTheyAreLoaded)
{
    AddContent("strings.xml", "<StringTable><String name='a' value='x'/></StringTable>");
    AddContent("story.xml", "<StringTable><String name='b' value='y'/></StringTable>");
    StringTable table;
    EXPECT_TRUE(table.Load("strings"));
    EXPECT_EQ(table.Get(u"a"), u"x") << "no filter by default";

    // The filter edits the text in place and runs during Load, so "y" is stored as "y!" while "x",
    // already stored, is not touched.
    table.SetTextFilter([](std::u16string& text) { text += u"!"; });
    EXPECT_TRUE(table.Load("story"));
    EXPECT_EQ(table.Get(u"b"), u"y!");
    EXPECT_EQ(table.Get(u"a"), u"x") << "a text loaded before the filter keeps its text";
}

TEST_F(TablesTest, ValuesKeepTheFirstValueLoaded)
{
    AddContent("costs.xml", "<ValueTable>"
                            "<Value name='a' value='-2.7'/>"
                            "<Value name='a' value='99'/>"
                            "<Value name='half' value='0.5'/>"
                            "<Value name='px' value='12.5px'/>"
                            "<Value name='word' value='none'/>"
                            "<Value name='huge' value='1e20'/>"
                            "<Value name='nameless'/>"
                            "</ValueTable>");
    AddContent(
        "interface.xml",
        "<ValueTable><Value name='half' value='7'/><Value name='b' value='3'/></ValueTable>");

    ValueTable* table = CreateValueTable();
    EXPECT_EQ(g_valueTable, table);
    EXPECT_TRUE(table->Load("costs"));
    EXPECT_TRUE(table->Load("interface"));
    EXPECT_FALSE(table->Load("missing"));

    EXPECT_FLOAT_EQ(table->GetFloat("a", 0), -2.7f);
    // Conversion to int drops the fraction towards zero: -2.7 gives -2, not -3.
    EXPECT_EQ(table->GetInt("a", 0), -2);
    // The truth test looks at the number before any rounding: 0.5 is true although it would
    // truncate to 0. The value comes from costs.xml, which was loaded before the file that says 7.
    EXPECT_TRUE(table->GetBool("half", false));
    EXPECT_FLOAT_EQ(table->GetFloat("half", 0), 0.5f);
    EXPECT_EQ(table->GetInt("b", 0), 3);
    EXPECT_FLOAT_EQ(table->GetFloat("px", 0), 12.5f);
    // The default stands in for a missing name or a missing value only. "word" exists with text
    // that is no number, so it reads as 0 and false, while "nameless" has no value and gives 11.
    EXPECT_FLOAT_EQ(table->GetFloat("word", 8), 0.0f);
    EXPECT_FALSE(table->GetBool("word", true));
    // 1e20 does not fit an int and is held at INT_MAX, because a plain cast of such a float would
    // be undefined.
    EXPECT_EQ(table->GetInt("huge", 0), INT_MAX);
    EXPECT_EQ(table->GetInt("nameless", 11), 11);
    EXPECT_FLOAT_EQ(table->GetFloat("missing", 1.25f), 1.25f);
    EXPECT_TRUE(table->GetBool("missing", true));

    delete table;
    EXPECT_EQ(g_valueTable, nullptr);
}

TEST_F(TablesTest, ValuesKeepTheirTextAsItStands)
{
    AddContent("interface.xml", "<ValueTable>"
                                "<Value name='word' value='plomvi'/>"
                                "<Value name='word' value='later'/>"
                                "<Value name='size' value='12.50'/>"
                                "<Value name='empty' value=''/>"
                                "</ValueTable>");
    ValueTable table;
    ASSERT_TRUE(table.Load("interface"));
    EXPECT_EQ(table.GetString("word", "x"), "plomvi");
    EXPECT_EQ(table.GetString("size", "x"), "12.50");
    // An empty value counts as present, so the default "x" is not used.
    EXPECT_EQ(table.GetString("empty", "x"), "");
    EXPECT_EQ(table.GetString("missing", "kwz"), "kwz");
}

TEST_F(TablesTest, ValuesReadADecimalPointWhateverTheLocale)
{
    // The locale has to be in force over both Load and GetFloat, wherever the text is turned into
    // a number. A parse that followed it would stop at the point and give 1.
    CommaDecimalLocale locale;
    if (!locale.Active())
        GTEST_SKIP() << "no comma-decimal locale is installed";
    AddContent("resolution.xml", "<ValueTable><Value name='scale' value='1.75'/></ValueTable>");
    ValueTable table;
    ASSERT_TRUE(table.Load("resolution"));
    EXPECT_FLOAT_EQ(table.GetFloat("scale", 0), 1.75f);
}

TEST(ReplaceAllWithCodeTest, Cases)
{
    // The scan goes on after the inserted code, so "abb" becomes "ab" and is not replaced again,
    // and an empty pattern leaves the text alone. The first expected string is split in two
    // because \x takes every hex digit that follows and would swallow the "b".
    struct Case
    {
        std::u16string text;
        std::u16string pattern;
        char16_t code;
        std::u16string expected;
    } cases[] = {
        {u"a%X%b%X%", u"%X%", 3,
         u"a\x03"
         u"b\x03"},
        {u"%X%%X%", u"%X%", 3, u"\x03\x03"},
        {u"%FOOD% 10", u"%FOOD%", 1, u"\x01 10"},
        {u"abb", u"ab", u'a', u"ab"}, // the code with what follows forms "ab" again
        {u"no macro", u"%X%", 3, u"no macro"},
        {u"%X", u"%X%", 3, u"%X"},
        {u"text", u"", 3, u"text"},
    };
    for (Case& c : cases) {
        std::u16string text = c.text;
        ReplaceAllWithCode(text, c.pattern, c.code);
        EXPECT_EQ(text, c.expected);
    }
}

} // namespace
