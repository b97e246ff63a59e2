/*
 * Loads small hand-written font descriptions through the font manager and checks what is refused,
 * what is logged and which values come out. Each test writes its files into the fixture's scratch
 * folder, mounts that folder, and then loads fonts by name without the extension. Loaded fonts are
 * numbered in the order of loading, and a test selects one by that number before reading its
 * description. A recording device stands in for the GL one, so no window is needed.
 */
#include "engine/fonts/font_manager.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/fonts/fixture_fonts.h"
#include "tests/engine/fonts/font_fixture.h"
#include "tests/support/recording_render_device.h"
#include "tests/support/log_capture.h"
#include "tools/imagelib/png_writer.h"

namespace {

const std::string kPage = "<pages><page file=\"page.png\"/></pages>";
const std::string kCommon = "<common lineHeight=\"64\" scaleW=\"256\" scaleH=\"128\"/>";

// The count is passed as text apart from the elements, so a test can make the two disagree or give
// a negative number.
std::string Chars(const std::string& count, const std::string& elements)
{
    return "<chars count=\"" + count + "\">" + elements + "</chars>";
}

std::string FontXml(const std::string& inside)
{
    return "<font>" + inside + "</font>";
}

// Defined after Chars and used as the valid part of most cases, so that a case fails for the one
// thing it breaks.
const std::string kOneChar = Chars("1", "<char id=\"65\" width=\"8\" xadvance=\"8\"/>");

class FontLoadingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        services = std::make_unique<FontServices>(std::make_unique<RecordingRenderDevice>());
        // The page picture has to exist for every test, since a description whose picture is
        // missing is refused.
        services->Write("page.png", EncodePng(RgbaImage(kPageWidth, kPageHeight)));
    }

    std::unique_ptr<FontServices> services;
};

} // namespace

TEST_F(FontLoadingTest, MalformedDescriptionsAreNotAddedAndLogOneLineEach)
{
    const std::string kNoElement = "no font, page, common or chars element; treated as missing";
    const std::string kNotPositive = "line height or page size not positive; treated as missing";
    // Each case spoils one thing. Where the common element leaves out values, defaults fill them
    // in, so "negative_page" has a valid line height and fails on its width of -256 alone.
    const struct
    {
        const char* name;
        std::string text;
        std::string line; // after "<name>.fnt: "
    } cases[] = {
        {"not_xml", "<font><pages", ""},
        {"other_root", "<other>" + kPage + kCommon + kOneChar + "</other>", kNoElement},
        {"no_page", FontXml("<pages/>" + kCommon + kOneChar), kNoElement},
        {"no_page_texture",
         FontXml("<pages><page file=\"missing.png\"/></pages>" + kCommon + kOneChar),
         "its page picture \"missing\" is missing; treated as missing"},
        {"no_common", FontXml(kPage + kOneChar), kNoElement},
        {"no_chars", FontXml(kPage + kCommon), kNoElement},
        {"count_zero", FontXml(kPage + kCommon + Chars("0", "<char id=\"65\"/>")),
         "no glyphs; treated as missing"},
        {"count_negative", FontXml(kPage + kCommon + Chars("-3", "<char id=\"65\"/>")),
         "no glyphs; treated as missing"},
        {"zero_line_height", FontXml(kPage + "<common lineHeight=\"0\"/>" + kOneChar),
         kNotPositive},
        {"negative_page", FontXml(kPage + "<common scaleW=\"-256\"/>" + kOneChar), kNotPositive},
    };
    // All the descriptions are written before the single Mount; the loop after it does the
    // loading.
    for (const auto& c : cases)
        services->Write(std::string(c.name) + ".fnt", c.text);
    services->Write("good.fnt", FontXml(kPage + kCommon + kOneChar));
    services->Mount();

    for (const auto& c : cases) {
        // A new capture for each case ties the one expected line to that load.
        LogCapture log;
        EXPECT_FALSE(g_fontManager->LoadFont(c.name)) << c.name;
        const std::vector<LogCapture::Line> lines = log.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.name << ": " << log.Text();
        // An XML error is the document's own line.
        const std::string start = c.line.empty() ? "data: " : "fonts: ";
        // Finding the text at position 0 means the line starts with it. For "not_xml" just the
        // prefix "data: not_xml.fnt: " is checked, as the rest is the XML parser's wording.
        EXPECT_EQ(lines[0].text.rfind(start + c.name + ".fnt: " + c.line, 0), 0u) << lines[0].text;
    }
    LogCapture log;
    // A font with no file at all is refused without a log line, unlike a malformed one; the empty
    // log at the end covers this load and the good one.
    EXPECT_FALSE(g_fontManager->LoadFont("absent"));
    // Zero shows that none of the refused descriptions left an entry behind, so "good" becomes the
    // first font.
    EXPECT_EQ(g_fontManager->GetFontCount(), 0);
    EXPECT_TRUE(g_fontManager->LoadFont("good"));
    EXPECT_EQ(g_fontManager->GetFontCount(), 1);
    EXPECT_EQ(log.Text(), "");
}

TEST_F(FontLoadingTest, GlyphTableTakesOnlyWhatFits)
{
    // Ids outside 16 bits are skipped; elements beyond the count are not
    // read; a later glyph of the same id wins; missing elements leave zero
    // glyphs.
    services->Write("ids.fnt",
                    FontXml(kPage + kCommon +
                            Chars("5", "<char id=\"-5\" x=\"1\"/><char id=\"70000\" x=\"2\"/>"
                                       "<char id=\"65\" x=\"3\"/><char id=\"65\" x=\"4\"/>")));
    services->Write("extra.fnt", FontXml(kPage + kCommon +
                                         Chars("1", "<char id=\"66\" x=\"5\"/>"
                                                    "<char id=\"9000\" x=\"6\"/>")));
    services->Mount();
    ASSERT_TRUE(g_fontManager->LoadFont("ids"));
    ASSERT_TRUE(g_fontManager->LoadFont("extra"));

    g_fontManager->SelectFont(0);
    const FontDescription& ids = g_fontManager->GetCurrentFont()->GetDescription();
    // The table keeps the declared five entries although four elements exist and two of those are
    // skipped.
    EXPECT_EQ(ids.glyphCount, 5);
    ASSERT_EQ(ids.glyphs.size(), 5u);
    // The code table reaches from 0 to the highest accepted id, so id 65 gives 66 entries; 70000
    // does not fit in 16 bits and must not enlarge it.
    EXPECT_EQ(ids.codeTableSize, 66);
    ASSERT_NE(ids.Find(u'A'), nullptr);
    // Both elements with id 65 are read, and x=4 replaces x=3: 4 / 256 = 0.015625.
    EXPECT_FLOAT_EQ(ids.Find(u'A')->u, 4.0f / kPageWidth);
    EXPECT_EQ(ids.Find(u'B'), nullptr);
    EXPECT_EQ(ids.glyphs[4].id, 0);
    // The skipped id -5 had x=1, so a u of zero shows that its values were not stored.
    EXPECT_EQ(ids.glyphs[0].u, 0.0f);

    g_fontManager->SelectFont(1);
    const FontDescription& extra = g_fontManager->GetCurrentFont()->GetDescription();
    ASSERT_EQ(extra.glyphs.size(), 1u);
    // With a count of 1 reading stops after id 66, giving 66 + 1 entries and no glyph 9000.
    EXPECT_EQ(extra.codeTableSize, 67);
    EXPECT_EQ(extra.Find(9000), nullptr);
}

TEST_F(FontLoadingTest, DescriptionValuesAreNormalised)
{
    services->Write(
        "norm.fnt",
        FontXml(kPage +
                "<common lineHeight=\"32\" advanceMod=\"0.5\" scaleW=\"256\" "
                "scaleH=\"128\"/>" +
                Chars("1", "<char id=\"70\" x=\"64\" y=\"32\" width=\"16\" height=\"8\" "
                           "xoffset=\"4\" yoffset=\"2\" xadvance=\"20\"/>")));
    services->Write("defaults.fnt", FontXml(kPage + "<common/>" + kOneChar));
    services->Mount();
    ASSERT_TRUE(g_fontManager->LoadFont("norm"));
    ASSERT_TRUE(g_fontManager->LoadFont("defaults"));

    g_fontManager->SelectFont(0);
    const Font* font = g_fontManager->GetCurrentFont();
    EXPECT_STREQ(font->GetPage()->m_name, "page");
    EXPECT_NE(font->GetPage()->m_flags & kTextureMipmapped, 0);
    // Horizontal values are divided by the page width and vertical ones by its height: x = 64
    // gives 64 / 256 = 0.25 and y = 32 gives 32 / 128 = 0.25.
    const FontGlyph& f = *font->GetDescription().Find(u'F');
    EXPECT_FLOAT_EQ(f.u, 0.25f);
    EXPECT_FLOAT_EQ(f.v, 0.25f);
    EXPECT_FLOAT_EQ(f.width, 16.0f / 256);
    EXPECT_FLOAT_EQ(f.height, 8.0f / 128);
    EXPECT_FLOAT_EQ(f.xOffset, 4.0f / 256);
    EXPECT_FLOAT_EQ(f.yOffset, 2.0f / 128);
    // The advance alone is also scaled by advanceMod: 20 / 256 * 0.5 = 0.0390625.
    EXPECT_FLOAT_EQ(f.advance, 20.0f / 256 * 0.5f);

    g_fontManager->SelectFont(1);
    const FontDescription& defaults = g_fontManager->GetCurrentFont()->GetDescription();
    EXPECT_EQ(defaults.lineHeight, 64.0f);
    EXPECT_EQ(defaults.advanceFactor, 0.975f);
    // The default page size is fixed at 1024 and is not taken from the picture, which is 256 x 128
    // here.
    EXPECT_EQ(defaults.pageWidth, 1024.0f);
    EXPECT_EQ(defaults.pageHeight, 1024.0f);
}
