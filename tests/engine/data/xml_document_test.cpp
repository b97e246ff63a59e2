/*
 * Checks the XML document class and the number parsers beneath its typed attribute reads. Most
 * tests parse a string in memory, walk to an element with FirstChild and NextSibling, and make it
 * current with SetCurrent, since the typed getters read from the current element. The load tests
 * write real files and open them by name through the file system, checking which file is chosen
 * and what is logged when one is malformed. Number cases cover trailing junk, overflow and a
 * locale with a decimal comma.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/data/parse_number.h"
#include "engine/data/xml_document.h"
#include "tests/engine/data/content_fixture.h"
#include "tests/support/log_capture.h"

namespace {

// Passes the length along with the pointer, so a text with a NUL inside reaches the parser whole.
bool ParseText(XmlDocument& document, const std::string& text)
{
    return document.Parse(text.data(), text.size());
}

TEST(XmlDocumentTest, ParsingAcceptsOrEmpties)
{
    // Parsing ends at the first NUL. The sixth text is therefore seen as "<a><b/>", which is
    // unclosed and fails, while the seventh is seen as "<a/>" and loads. Both spell out their
    // length (12 and 8 characters) because a string built from the bare literal would itself end
    // at the NUL.
    struct Case
    {
        const char* what;
        std::string text;
        bool loaded;
    } cases[] = {
        {"plain", "<a/>", true},
        {"byte-order sign", "\xEF\xBB\xBF<a/>", true},
        {"two top-level elements", "<a/><b x='1'/>", true},
        {"unclosed", "<a>", false},
        {"empty", "", false},
        {"cut short by a NUL", std::string("<a><b/>\0</a>", 12), false},
        {"text after a NUL unseen", std::string("<a/>\0<<<", 8), true},
    };
    for (const Case& c : cases) {
        XmlDocument document;
        EXPECT_EQ(ParseText(document, c.text), c.loaded) << c.what;
        EXPECT_EQ(document.IsLoaded(), c.loaded) << c.what;
        // A null parent stands for the top level of the document, so this also shows that a
        // refused text leaves no elements behind.
        EXPECT_EQ(document.FirstChild(nullptr, "a") != nullptr, c.loaded) << c.what;
    }
    XmlDocument document;
    EXPECT_FALSE(document.Parse(nullptr, 0));
    EXPECT_EQ(document.FirstChild(nullptr, nullptr), nullptr);
}

// Repeats the opening text and then closes as many "a" elements, so the result is balanced only if
// each opening text leaves exactly one "a" open. Depth 2 with "<a>" gives "<a><a></a></a>".
std::string Nested(int depth, const std::string& open)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

// The parser recurses per level: a file nested deep enough to exhaust the
// stack is refused, however its tags hide the nesting.
TEST(XmlDocumentTest, DeepNestingIsAParseError)
{
    // The limit is 256 open levels. In the quoted case, a check that took "/>" inside a value for
    // the end of a self-closed tag would miss the nesting. The last case is 200 levels deep, but
    // counting its closed siblings, or the tags inside comments, CDATA and processing
    // instructions, as further levels would push it past 256.
    struct Case
    {
        const char* what;
        std::string text;
        bool loaded;
    } cases[] = {
        {"256 levels", Nested(256, "<a>"), true},
        {"257 levels", Nested(257, "<a>"), false},
        {"a stack's worth", Nested(200000, "<a>"), false},
        {"\"/>\" inside quoted values", Nested(300, "<a x=\"/>\" y='/>'>"), false},
        {"siblings and self-closed elements",
         Nested(200, "<a><b/><c></c><!-- <d> --><![CDATA[<e>]]><?p <f>?>"), true},
    };
    for (const Case& c : cases) {
        XmlDocument document;
        EXPECT_EQ(ParseText(document, c.text), c.loaded) << c.what;
    }
}

TEST(XmlDocumentTest, AParseErrorForgetsThePreviousDocument)
{
    XmlDocument document;
    ASSERT_TRUE(ParseText(document, "<a x='1'/>"));
    // The current element belongs to the document about to be replaced. The failed parse has to
    // reset it, or the getters would go on reading an element that is gone; GetInt falls back to
    // its default instead.
    document.SetCurrent(document.FirstChild(nullptr, "a"));
    EXPECT_FALSE(ParseText(document, "<a x='1'>"));
    EXPECT_EQ(document.GetCurrent(), nullptr);
    EXPECT_EQ(document.GetInt("x", -1), -1);
    EXPECT_EQ(document.FirstChild(nullptr, "a"), nullptr);
}

TEST(XmlDocumentTest, NavigationMatchesWholeNamesCaseSensitively)
{
    XmlDocument document;
    // The text node, "Item" and "items" are decoys: a search for "item" must skip text, respect
    // case and not match on a prefix.
    ASSERT_TRUE(ParseText(
        document,
        "<r>text<item n='1'/><Item n='x'/><other/><items/><item n='2'>v</item></r><r2/>"));
    XmlElement* root = document.FirstChild(nullptr, "r");
    ASSERT_NE(root, nullptr);
    std::vector<std::string> seen;
    for (XmlElement* e = document.FirstChild(root, "item"); e;
         e = XmlDocument::NextSibling(e, "item"))
        seen.push_back(XmlDocument::GetValue(XmlDocument::FindAttribute(e, "n")));
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));

    std::vector<std::string> any;
    for (XmlElement* e = document.FirstChild(root, nullptr); e;
         e = XmlDocument::NextSibling(e, nullptr)) {
        // GetNodeName reports on the current element, so the loop has to move it along at each
        // step.
        document.SetCurrent(e);
        any.push_back(document.GetNodeName());
    }
    EXPECT_EQ(any, (std::vector<std::string>{"item", "Item", "other", "items", "item"}));

    EXPECT_NE(XmlDocument::NextSibling(root, "r2"), nullptr) << "top-level siblings";
    // An existing element without text gives an empty string, whereas a null element gives a null
    // pointer, so callers can tell the two apart.
    EXPECT_STREQ(XmlDocument::GetValue(document.FirstChild(root, "other")), "");
    EXPECT_EQ(XmlDocument::GetValue(static_cast<XmlElement*>(nullptr)), nullptr);
    EXPECT_EQ(XmlDocument::NextSibling(nullptr, "item"), nullptr);
    EXPECT_EQ(XmlDocument::FindAttribute(nullptr, "n"), nullptr);
}

TEST(XmlDocumentTest, TypedAttributes)
{
    XmlDocument document;
    ASSERT_TRUE(ParseText(
        document,
        "<e f='12.5px' neg=' -3.5e1' hex='FF00FF00' small='ff' hash='#ff' long='123456789'"
        " yes='yes' two='2' zero='0' empty='' s='a&amp;b &#65;' list='1,,3' spaced='1, 2'"
        " many='1,2,3,4,5' huge='99999999999'/>"));
    // Nothing is current yet, so the default comes back although the document does hold "f".
    EXPECT_EQ(document.GetInt("f", 7), 7) << "no current element";
    EXPECT_FALSE(document.HasAttribute("f"));
    document.SetCurrent(document.FirstChild(nullptr, "e"));

    EXPECT_TRUE(document.HasAttribute("f"));
    EXPECT_FALSE(document.HasAttribute("F"));
    EXPECT_FLOAT_EQ(document.GetFloat("f", 0), 12.5f);
    EXPECT_EQ(document.GetInt("f", 0), 12);
    // Leading blanks are skipped and the exponent counts: -3.5e1 is -35.
    EXPECT_FLOAT_EQ(document.GetFloat("neg", 0), -35.0f);
    EXPECT_FLOAT_EQ(document.GetFloat("missing", 4.5f), 4.5f);
    EXPECT_EQ(document.GetInt("missing", -9), -9);
    EXPECT_EQ(document.GetInt("huge", 0), INT_MAX);
    // The top bit of this value is set, so it is compared as unsigned.
    EXPECT_EQ(static_cast<uint32_t>(document.GetHex("hex", 0)), 0xFF00FF00u);
    EXPECT_EQ(document.GetHex("small", 0), 255);
    // "#" is not a hex digit, so no digits are read and the result is 0. The default 5 is kept for
    // a missing attribute.
    EXPECT_EQ(document.GetHex("hash", 5), 0);
    EXPECT_EQ(document.GetHex("long", 0), 0x23456789) << "the low 32 bits";
    EXPECT_EQ(document.GetHex("missing", 17), 17);
    // Booleans are read as numbers: "yes" has no digits and is false even with a default of true,
    // while "2" is true because it is not zero.
    EXPECT_FALSE(document.GetBool("yes", true));
    EXPECT_TRUE(document.GetBool("two", false));
    EXPECT_FALSE(document.GetBool("zero", true));
    EXPECT_TRUE(document.GetBool("missing", true));
    EXPECT_EQ(document.GetString("s"), "a&b A");
    EXPECT_EQ(document.GetString("missing"), "");
    EXPECT_EQ(document.GetNodeName(), "e");

    // The arrays start filled with 9 so that a slot left unwritten would show. "1,,3" into four
    // slots gives 1, 0, 3, 0: the empty item and the slot past the end both become 0.
    float floats[4] = {9, 9, 9, 9};
    document.GetFloatList("list", floats, 4);
    EXPECT_EQ(std::vector<float>(floats, floats + 4), (std::vector<float>{1, 0, 3, 0}));
    int ints[3] = {9, 9, 9};
    // Five items into three slots: the surplus is dropped and nothing is written beyond the given
    // count.
    document.GetIntList("many", ints, 3);
    EXPECT_EQ(std::vector<int>(ints, ints + 3), (std::vector<int>{1, 2, 3}));
    // A missing attribute still overwrites the array, clearing the 1, 2, 3 left by the previous
    // call.
    document.GetIntList("missing", ints, 3);
    EXPECT_EQ(std::vector<int>(ints, ints + 3), (std::vector<int>{0, 0, 0}));
    float pair[2] = {};
    document.GetFloatPair("spaced", pair);
    EXPECT_EQ(std::vector<float>(pair, pair + 2), (std::vector<float>{1, 2}));

    // The count is one more than the number of commas, so an empty value is one item; only a
    // missing attribute has none.
    EXPECT_EQ(document.CountListItems("empty"), 1);
    EXPECT_EQ(document.CountListItems("many"), 5);
    EXPECT_EQ(document.CountListItems("missing"), 0);
}

TEST(ParseNumberTest, CConventionConversions)
{
    // Reading stops at the first character that cannot continue a decimal number, and text without
    // a number gives 0. "0x10" stops at the x and gives 0, since hex is not accepted, and "1,5"
    // stops at the comma and gives 1.
    struct FloatCase
    {
        const char* text;
        float value;
    } floats[] = {{"12.5px", 12.5f}, {"  -0.25", -0.25f}, {"+7", 7.0f},  {".5", 0.5f},
                  {"1e3", 1000.0f},  {"0x10", 0.0f},      {"abc", 0.0f}, {"", 0.0f},
                  {"--5", 0.0f},     {"1,5", 1.0f}};
    for (const FloatCase& c : floats)
        EXPECT_FLOAT_EQ(ParseFloatC(c.text), c.value) << c.text;

    // Values out of range are held at the nearest limit: 2147483648 is one too many and gives
    // INT_MAX, while -2147483648 still fits exactly.
    struct IntCase
    {
        const char* text;
        int value;
    } ints[] = {{"42abc", 42},
                {" \t-17", -17},
                {"+8", 8},
                {"x1", 0},
                {"3.9", 3},
                {"2147483647", INT_MAX},
                {"2147483648", INT_MAX},
                {"-2147483648", INT_MIN},
                {"-99999999999999999999", INT_MIN}};
    for (const IntCase& c : ints)
        EXPECT_EQ(ParseIntC(c.text), c.value) << c.text;
}

TEST(ParseNumberTest, DecimalPointWhateverTheLocale)
{
    CommaDecimalLocale locale;
    if (!locale.Active())
        GTEST_SKIP() << "no comma-decimal locale is installed";
    // Under the comma locale the two marks must keep their roles: the point belongs to the number
    // and the comma ends it.
    EXPECT_FLOAT_EQ(ParseFloatC("1.5"), 1.5f);
    EXPECT_FLOAT_EQ(ParseFloatC("1,5"), 1.0f);
    XmlDocument document;
    ASSERT_TRUE(ParseText(document, "<e v='2.25'/>"));
    document.SetCurrent(document.FirstChild(nullptr, "e"));
    EXPECT_FLOAT_EQ(document.GetFloat("v", 0), 2.25f);
}

class XmlLoadTest : public ContentTest
{};

TEST_F(XmlLoadTest, LoadsByNameThroughTheFileSystem)
{
    // The tables and levels files sit in subfolders but are asked for by bare name. The pair "a.b"
    // and "a.b.xml" shows that a name which already has a dot opens the file of exactly that name;
    // the root element tells which one was read.
    AddContent("tables/strings.xml", "<strings/>");
    AddContent("levels/level_01_02.xml", "<level/>");
    AddContent("a.b", "<ab/>");
    AddContent("a.b.xml", "<wrong/>");
    struct Case
    {
        const char* name;
        const char* root; // null: nothing loads
    } cases[] = {
        {"strings", "strings"},
        {"level_01_02.xml", "level"},
        {"a.b", "ab"},
        {"missing", nullptr},
    };
    for (const Case& c : cases) {
        XmlDocument document;
        EXPECT_EQ(document.Load(c.name), c.root != nullptr) << c.name;
        if (c.root)
            EXPECT_NE(document.FirstChild(nullptr, c.root), nullptr) << c.name;
        else
            EXPECT_EQ(document.FirstChild(nullptr, nullptr), nullptr) << c.name;
    }
}

TEST_F(XmlLoadTest, AMalformedFileLogsItsNameAndReasonAndAMissingOneNothing)
{
    AddContent("tables/good.xml", "<good/>");
    AddContent("tables/cut.xml", "<table><row a='1'>");
    AddContent("tables/comment.xml", "<!-- only a comment -->");
    // These 300 elements are also left unclosed, yet the reason expected below is the depth, so
    // that check has to win over the missing end tags.
    std::string deep;
    for (int i = 0; i < 300; ++i)
        deep += "<e>";
    AddContent("tables/deep.xml", deep);
    struct Case
    {
        const char* name;
        const char* line; // null: no line
    } cases[] = {
        {"good", nullptr},
        {"missing", nullptr},
        {"cut", "data: cut.xml: "},
        {"comment", "data: comment.xml: no element; treated as missing"},
        {"deep", "data: deep.xml: elements nested too deep; treated as missing"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, made before Load, keeps the lines of one file from counting
        // towards the next.
        LogCapture log;
        XmlDocument document;
        document.Load(c.name);
        const std::vector<LogCapture::Line> lines = log.Lines();
        if (!c.line) {
            EXPECT_TRUE(lines.empty()) << c.name << ": " << log.Text();
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << c.name << ": " << log.Text();
        // Finding the text at position 0 means "starts with". The "cut" case gives only the
        // prefix, leaving the parser's own wording of the reason open.
        EXPECT_EQ(lines[0].text.rfind(c.line, 0), 0u) << lines[0].text;
        EXPECT_EQ(lines[0].priority, SDL_LOG_PRIORITY_WARN) << c.name;
    }
}

} // namespace
