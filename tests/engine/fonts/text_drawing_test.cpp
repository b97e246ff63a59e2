/*
 * Drives the font manager against a render device that records its calls, and checks the quads,
 * colours, UVs and measured widths that come out. Text goes in between BeginText and EndText,
 * waits in the renderer, and reaches the device at Flush, so a test must flush before it looks at
 * the recorded draws. The helpers turn recorded vertices back into characters by looking up their
 * UVs in the fixture glyph table, which lets a test compare strings instead of coordinates. The
 * expected positions follow from a text size of 32 on a line height of 64, a scale of one half.
 */
#include "engine/fonts/font_manager.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "tests/engine/fonts/fixture_fonts.h"
#include "tests/engine/fonts/font_fixture.h"
#include "tests/support/recording_render_device.h"
#include "tools/imagelib/png_writer.h"

namespace {

constexpr uint32_t kTextColour = 0x80112233u;
constexpr uint32_t kGold = 0xFFFFD200u;
constexpr uint32_t kBlue = 0xFF0080FFu;

// One glyph quad as drawn: which glyph (found by its UVs), its edges and
// colour.
struct DrawnGlyph
{
    // Stays 0 when no fixture glyph has the quad's page position and width, so an unknown quad
    // shows up in a comparison of ids.
    char16_t id = 0;
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    uint32_t colour = 0;
};

// Reads four vertices per quad and finds the glyph by its column and width on the page, without
// looking at v. This works only while the page fills its whole texture; for a page inside an atlas
// the UVs have to be checked directly.
std::vector<DrawnGlyph> Glyphs(const std::vector<QuadVertex>& vertices)
{
    std::vector<DrawnGlyph> glyphs;
    // Written as i + 3 < size so that an empty list gives no round; size() - 3 would wrap round to
    // a huge unsigned number.
    for (size_t i = 0; i + 3 < vertices.size(); i += 4) {
        const QuadVertex* q = &vertices[i];
        // Corners 0 and 2 lie opposite each other, so they give all four edges. The colour is
        // taken from the first corner alone.
        DrawnGlyph glyph{0, q[0].x, q[0].y, q[2].x, q[2].y, q[0].colour};
        // Rounding undoes the division by the page width: a glyph at pixel 20 has u = 20 /
        // kPageWidth, and the product may come back slightly off 20.
        const long x = std::lround(q[0].u * kPageWidth);
        const long width = std::lround((q[1].u - q[0].u) * kPageWidth);
        for (const GlyphSpec& spec : kFixtureGlyphs)
            if (spec.x == x && spec.width == width)
                glyph.id = static_cast<char16_t>(spec.id);
        glyphs.push_back(glyph);
    }
    return glyphs;
}

// Keeps the order of drawing, so the result also shows that the glyphs went out in text order.
std::u16string Ids(const std::vector<DrawnGlyph>& glyphs)
{
    std::u16string ids;
    for (const DrawnGlyph& g : glyphs)
        ids += g.id;
    return ids;
}

// The fixture fonts on a recording device: "font1" (number 0), "font3"
// (number 1, advance factor 0.975; there is no "font2"), "noslash" (2,
// without "\") and "bare" (3, without "?" and "\"); colour slots 1 and 9;
// the sprite "icon_coin".
class TextDrawingTest : public testing::Test
{
protected:
    // The files are written before Mount and the fonts loaded after it. Load finds "font1" and
    // "font3" by itself, and the two fonts loaded by name then get the next numbers, 2 and 3.
    void SetUp() override
    {
        services = std::make_unique<FontServices>(RecordingRenderDevice::Make(device));
        RgbaImage page(kPageWidth, kPageHeight);
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = 0; x < kPageWidth; ++x)
                page.Set(x, y, 255, 255, 255, 255);
        services->Write("page.png", EncodePng(page));
        services->Write("font1.fnt", FixtureFont(kFixtureGlyphs));
        services->Write("font3.fnt", FixtureFont(kFixtureGlyphs, "0.975"));
        services->Write("noslash.fnt", FixtureFont(FixtureGlyphsWithout("\\")));
        services->Write("bare.fnt", FixtureFont(FixtureGlyphsWithout("?\\")));
        // The ids 10 and -1 are there to be ignored: the colour test expects white in every slot
        // but 1 and 9.
        services->Write("font_colors.xml",
                        "<FontColors><Color id=\"1\" r=\"255\" g=\"210\" b=\"0\"/>"
                        "<Color id=\"9\" r=\"0\" g=\"128\" b=\"255\"/>"
                        "<Color id=\"10\" r=\"1\" g=\"1\" b=\"1\"/>"
                        "<Color id=\"-1\" r=\"2\" g=\"2\" b=\"2\"/></FontColors>");
        // The image is 8 x 8 while the tests draw icons 32 units wide, so the drawn size can only
        // come from the text size.
        services->Write("icon_coin.png", EncodePng(RgbaImage(8, 8)));
        services->Mount();
        ASSERT_TRUE(g_fontManager->Load());
        ASSERT_EQ(g_fontManager->GetFontCount(), 2);
        ASSERT_TRUE(g_fontManager->LoadFont("noslash"));
        ASSERT_TRUE(g_fontManager->LoadFont("bare"));
        // A font that fails to load must not use up a number; 4 still selects "font1" in the
        // number test.
        ASSERT_FALSE(g_fontManager->LoadFont("font2"));
        g_fontManager->SelectFont(0);
    }

    // Draws the texts at (x, 0) in one bracket and returns what the device
    // drew: the glyphs first, then the icons.
    std::vector<RecordingRenderDevice::Draw> Bracket(const std::vector<std::u16string>& texts,
                                                     float x = 100.0f, float size = 32.0f,
                                                     uint32_t colour = kTextColour)
    {
        // Both records are emptied first, so what is returned and what the log holds belong to
        // this bracket alone. The draws are returned by value and survive the next bracket, but
        // the device's log does not: copy it before drawing again.
        device->draws.clear();
        device->log.clear();
        g_fontManager->BeginText();
        for (const std::u16string& text : texts)
            g_fontManager->DrawString(x, 0.0f, size, text, colour);
        g_fontManager->EndText();
        // EndText leaves the quads with the renderer; without the flush the device would have
        // nothing to return.
        g_renderer->Flush();
        return device->draws;
    }

    std::vector<DrawnGlyph> Draw(const std::u16string& text, float x = 100.0f)
    {
        const auto draws = Bracket({text}, x);
        // Only the first draw is read, which holds the glyphs when the text has any. Text that
        // draws nothing gives an empty list rather than an access to draws[0].
        return draws.empty() ? std::vector<DrawnGlyph>{} : Glyphs(draws[0].vertices);
    }

    // Measures at size 32, the default size of Bracket, so that widths and drawn positions can be
    // compared.
    static float Width(const std::u16string& text, bool multiline = false)
    {
        return g_fontManager->MeasureStringWidth(text, 32.0f, multiline);
    }

    RecordingRenderDevice* device = nullptr; // owned by the renderer
    std::unique_ptr<FontServices> services;
};

} // namespace

TEST_F(TextDrawingTest, GlyphQuadsFollowTheLineAndTheDescription)
{
    // "F": 20 x 40 pixels, y offset 10, at size 32 with line height 64.
    const auto draws = Bracket({u"F"});
    ASSERT_EQ(draws.size(), 1u);
    const std::vector<QuadVertex>& q = draws[0].vertices;
    ASSERT_EQ(q.size(), 4u);
    // Each row is x, y and the page pixel for u and v. The scale is 32 / 64 = 0.5, so 20 x 40
    // pixels become 10 x 20 units. The top lies at 16 - 10 * 0.5 = 11, half the size above y less
    // the scaled offset, and the bottom at 11 - 20 = -9. y grows upwards while v grows downwards.
    const float expected[4][4] = {
        {100, 11, 20, 0}, {110, 11, 40, 0}, {110, -9, 40, 40}, {100, -9, 20, 40}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(q[i].x, expected[i][0]);
        EXPECT_FLOAT_EQ(q[i].y, expected[i][1]);
        EXPECT_FLOAT_EQ(q[i].u, expected[i][2] / kPageWidth);
        EXPECT_FLOAT_EQ(q[i].v, expected[i][3] / kPageHeight);
        EXPECT_FLOAT_EQ(q[i].z, 1.0f);
        EXPECT_EQ(q[i].colour, kTextColour);
    }
    EXPECT_EQ(draws[0].indices.size(), 6u);
    EXPECT_EQ(device->log, (std::vector<std::string>{"SetTexture page 0", "DrawIndexed 4 6"}));

    // The pen moves by the scaled advance times the advance factor.
    for (const auto& [font, step] : {std::pair{0, 10.0f}, std::pair{1, 9.75f}}) {
        // The scaled advance of "F" is 10 units; with the factor 0.975 of font 1 it becomes 9.75.
        g_fontManager->SelectFont(font);
        const std::vector<DrawnGlyph> glyphs = Draw(u"FF");
        ASSERT_EQ(glyphs.size(), 2u);
        EXPECT_FLOAT_EQ(glyphs[1].left - glyphs[0].left, step) << font;
        // The width counts the advance of the last glyph too, so two letters measure two full
        // steps.
        EXPECT_FLOAT_EQ(Width(u"FF"), 2 * step) << font;
    }
}

TEST_F(TextDrawingTest, TextCodesDrawAndMeasureAsTheirText)
{
    // A colour code replaces red, green and blue but keeps the alpha of the text colour:
    // 0xFFFFD200 with 0x80112233 gives 0x80FFD200. Faded text therefore stays faded when it
    // changes colour.
    const uint32_t gold = (kGold & 0xFFFFFFu) | (kTextColour & 0xFF000000u);
    const uint32_t blue = (kBlue & 0xFFFFFFu) | (kTextColour & 0xFF000000u);
    // The colour file has no slot 0, so "^0" gives white, again with the alpha of the text.
    const uint32_t white = 0x80FFFFFFu;
    struct Case
    {
        std::u16string text;
        std::u16string drawn;
        std::vector<uint32_t> colours;
        std::u16string measuredAs;
    };
    // A "^" takes the next character with it whether or not that is a digit, and only a digit
    // changes the colour. A "^" at the end has nothing to take and is drawn as itself. "~" has no
    // glyph in the fixture, so "?" stands in for it.
    const Case cases[] = {
        {u"^1abcd", u"abcd", {gold, gold, gold, gold}, u"abcd"},
        {u"a^9b^0c", u"abc", {kTextColour, blue, white}, u"abc"},
        {u"^cab", u"ab", {kTextColour, kTextColour}, u"ab"},
        {u"^xa^", u"a^", {kTextColour, kTextColour}, u"a^"},
        {u"a~b", u"a?b", {kTextColour, kTextColour, kTextColour}, u"a?b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        const std::vector<DrawnGlyph> glyphs = Draw(c.text);
        EXPECT_EQ(Ids(glyphs), c.drawn);
        // Must stop the test on a mismatch, because the loop below indexes the expected colours by
        // glyph.
        ASSERT_EQ(glyphs.size(), c.colours.size());
        for (size_t i = 0; i < glyphs.size(); ++i)
            EXPECT_EQ(glyphs[i].colour, c.colours[i]) << i;
        EXPECT_FLOAT_EQ(Width(c.text), Width(c.measuredAs));
        // Glyph positions match the plain text's.
        const std::vector<DrawnGlyph> plain = Draw(c.measuredAs);
        // Equal left edges show that a code takes no room: in "a^9b^0c" the "b" starts where it
        // does in "abc".
        ASSERT_EQ(plain.size(), glyphs.size());
        for (size_t i = 0; i < glyphs.size(); ++i)
            EXPECT_FLOAT_EQ(glyphs[i].left, plain[i].left) << i;
    }
}

TEST_F(TextDrawingTest, MissingGlyphWithoutFallbackTakesNoRoom)
{
    g_fontManager->SelectFont(3); // no "?"
    const std::vector<DrawnGlyph> glyphs = Draw(u"a~?b");
    EXPECT_EQ(Ids(glyphs), u"ab");
    ASSERT_EQ(glyphs.size(), 2u);
    // 9 is the advance of "a" alone, so the "~" and the "?" between the letters moved the pen by
    // nothing.
    EXPECT_FLOAT_EQ(glyphs[1].left - glyphs[0].left, 9.0f);
    EXPECT_FLOAT_EQ(Width(u"a~?b"), Width(u"ab"));
}

TEST_F(TextDrawingTest, InlineIconsTakeOneSizeAndDrawAfterTheGlyphs)
{
    // The name "coin" is looked up as the sprite "icon_coin".
    g_fontManager->RegisterIcon(5, "coin");
    const Sprite* coin = g_fontManager->GetIconSprite(5);
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->m_texture, nullptr);

    // Code 6 has no sprite: it still takes its place but draws nothing.
    const auto draws = Bracket({u"a\x05"
                                u"b\x06"
                                u"c"},
                               0.0f);
    // Copied now because Draw below empties the device's log.
    const std::vector<std::string> log = device->log;
    ASSERT_EQ(draws.size(), 2u);
    const std::vector<DrawnGlyph> glyphs = Glyphs(draws[0].vertices);
    EXPECT_EQ(Ids(glyphs), u"abc");
    const std::vector<DrawnGlyph> plain = Draw(u"abc", 0.0f);
    ASSERT_EQ(glyphs.size(), 3u);
    // An icon code moves the pen by one text size. "b" has one code before it and shifts by 32;
    // "c" has two and shifts by 64, though the second one draws nothing.
    EXPECT_FLOAT_EQ(glyphs[1].left, plain[1].left + 32.0f);
    EXPECT_FLOAT_EQ(glyphs[2].left, plain[2].left + 64.0f);
    // The literal is split because a hex escape takes in every hex digit that follows: "\x05b"
    // would be one character, not a code and a letter.
    EXPECT_FLOAT_EQ(Width(u"a\x05"
                          u"b\x06"
                          u"c"),
                    Width(u"abc") + 64.0f);

    // The icon: a square of the size at the pen, just above the line top,
    // white with the text's alpha, drawn with its own texture after the
    // glyphs.
    const std::vector<QuadVertex>& icon = draws[1].vertices;
    ASSERT_EQ(icon.size(), 4u);
    const float pen = 9.0f; // after "a"
    // Taking the smaller and larger of two opposite corners keeps the check independent of the
    // corner at which the icon quad starts.
    EXPECT_FLOAT_EQ(std::min(icon[0].x, icon[2].x), pen);
    EXPECT_FLOAT_EQ(std::max(icon[0].x, icon[2].x), pen + 32.0f);
    // The line top is at 16, half the size. The icon's top edge lies 0.32 above it, at 16.32, and
    // its bottom edge one size lower, at -15.68.
    EXPECT_FLOAT_EQ(std::max(icon[0].y, icon[2].y), 16.0f + 0.32f);
    EXPECT_FLOAT_EQ(std::min(icon[0].y, icon[2].y), 16.0f + 0.32f - 32.0f);
    for (const QuadVertex& v : icon)
        EXPECT_EQ(v.colour, 0x80FFFFFFu);
    // Three glyphs make 12 vertices and 18 indices. Code 6 leaves no trace here, neither a texture
    // change nor a draw.
    EXPECT_EQ(log, (std::vector<std::string>{"SetTexture page 0", "DrawIndexed 12 18",
                                             "SetTexture icon_coin 0", "DrawIndexed 4 6"}));
}

TEST_F(TextDrawingTest, MultilineMeasuresTheWidestLine)
{
    // Parts "ab" 19, "abcd" 37, "c" 8, "F" 10 units wide; "\" 6.
    const std::u16string text = u"ab\\abcd\\c\\F";
    // In multiline mode the "\" separates lines and adds no width itself, so the result is the
    // longest part, "abcd".
    EXPECT_FLOAT_EQ(Width(text, true), 37.0f);
    // Otherwise it is measured as an ordinary glyph: 74 units of letters and three times 6 make
    // 92.
    EXPECT_FLOAT_EQ(Width(text, false), 19.0f + 37.0f + 8.0f + 10.0f + 3 * 6.0f);
    // Four lines 1.5 "F" heights apart: F is 20 units high at size 32 on a
    // page half as high as wide.
    EXPECT_FLOAT_EQ(g_fontManager->MeasureHeight(text.c_str(), 32.0f), 20.0f * 5.5f);
    // A single line counts one "F" height and each break adds 1.5 more, so the three breaks above
    // give 20 * (1 + 4.5) = 110.
    EXPECT_FLOAT_EQ(g_fontManager->MeasureHeight(u"F", 32.0f), 20.0f);

    // Without a "\" glyph the backslash counts as "?" and breaks nothing.
    g_fontManager->SelectFont(2);
    // The first call asks for multiline and still gets the width of the unbroken text, because a
    // font without the glyph does not split lines.
    EXPECT_FLOAT_EQ(Width(u"ab\\c", true), Width(u"ab?c"));
}

TEST_F(TextDrawingTest, GlyphsStopAtTheBatchLimit)
{
    const std::u16string many(600, u'a');
    auto draws = Bracket({many});
    ASSERT_EQ(draws.size(), 1u);
    // Letters past the limit are dropped; they do not start a second draw call.
    EXPECT_EQ(draws[0].vertices.size(), static_cast<size_t>(kBatchVertices));
    EXPECT_EQ(draws[0].indices.size(), static_cast<size_t>(kBatchIndices));

    // Several texts of one bracket share the limit; an icon past it is
    // dropped.
    g_fontManager->RegisterIcon(5, "coin");
    const std::u16string half(300, u'b');
    // The first text fits and the second loses its tail. With the batch full, the icon gets no
    // quad, and so no draw of its own.
    draws = Bracket({half, half, u"\x05"});
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].vertices.size(), static_cast<size_t>(kBatchVertices));
    EXPECT_EQ(Ids(Glyphs(draws[0].vertices)), std::u16string(kBatchQuads, u'b'));
    EXPECT_EQ(device->Count("DrawIndexed"), 1);
}

// Labels of one font drawn one after another go out in one call.
TEST_F(TextDrawingTest, SuccessiveBracketsOfOnePageShareADrawCall)
{
    device->draws.clear();
    for (const char16_t* text : {u"ab", u"F"}) {
        g_fontManager->BeginText();
        g_fontManager->DrawText(0.0f, 0.0f, 32.0f, text, kTextColour);
        g_fontManager->EndText();
    }
    // Ending a bracket sends nothing to the device. The quads wait for the flush, which is what
    // lets the next bracket join them.
    EXPECT_TRUE(device->draws.empty());
    g_renderer->Flush();
    ASSERT_EQ(device->draws.size(), 1u);
    // The glyphs of the second bracket follow those of the first within the one draw.
    EXPECT_EQ(Ids(Glyphs(device->draws[0].vertices)), u"abF");
}

TEST_F(TextDrawingTest, FontNumbersCountTheFontsThatLoaded)
{
    // "font3" has number 1 because the missing "font2" leaves no gap. Numbers outside the four
    // loaded fonts, 4, 12 and -1, fall back to font 0.
    const struct
    {
        int number;
        const char* name;
    } cases[] = {{0, "font1"}, {1, "font3"},  {3, "bare"},
                 {4, "font1"}, {12, "font1"}, {-1, "font1"}};
    for (const auto& c : cases) {
        // Starts from another font each time, so a call that simply kept the current font would
        // not pass as a fall back to "font1".
        g_fontManager->SelectFont(2);
        g_fontManager->SelectFont(c.number);
        ASSERT_NE(g_fontManager->GetCurrentFont(), nullptr);
        EXPECT_EQ(g_fontManager->GetCurrentFont()->GetName(), c.name) << c.number;
    }
}

TEST_F(TextDrawingTest, WithoutFontsNothingIsMeasuredOrDrawn)
{
    delete g_fontManager;
    FontManager empty;
    // Selecting from a manager that has loaded nothing leaves the current font null, and the
    // measuring and drawing calls below have to cope with that.
    empty.SelectFont(0);
    EXPECT_EQ(empty.GetCurrentFont(), nullptr);
    EXPECT_EQ(empty.MeasureWidth(u"abc", 32.0f, false), 0.0f);
    EXPECT_EQ(empty.MeasureHeight(u"abc", 32.0f), 0.0f);
    device->log.clear();
    empty.BeginText();
    empty.DrawText(0.0f, 0.0f, 32.0f, u"abc", kTextColour);
    empty.EndText();
    g_renderer->Flush();
    EXPECT_EQ(device->Count("DrawIndexed"), 0);
}

TEST_F(TextDrawingTest, FontColoursComeFromTheirFile)
{
    const FontColors& colours = g_fontManager->GetColors();
    for (int slot = 0; slot < kFontColorCount; ++slot) {
        // The file gives no alpha and the slots come out opaque: 255, 210, 0 is 0xFFFFD200. Slots
        // the file does not name stay white.
        const uint32_t expected = slot == 1 ? kGold : slot == 9 ? kBlue : 0xFFFFFFFFu;
        EXPECT_EQ(colours.Get(slot), expected) << slot;
    }
    FontColors missing;
    // A file that can't be found leaves a full set of white slots, so text still has a colour to
    // draw with.
    missing.Load("no_such_colours");
    for (int slot = 0; slot < kFontColorCount; ++slot)
        EXPECT_EQ(missing.Get(slot), 0xFFFFFFFFu) << slot;
}

TEST_F(TextDrawingTest, IconMacrosAndCodes)
{
    // An icon registered without a sprite keeps its code, and its macro is still replaced below.
    g_fontManager->RegisterIcon(3, "food");
    g_fontManager->RegisterIcon(5, "coin");
    EXPECT_EQ(g_fontManager->GetIconSprite(3), nullptr); // no "icon_food"
    EXPECT_NE(g_fontManager->GetIconSprite(5), nullptr);
    EXPECT_EQ(g_fontManager->GetIconSprite(7), nullptr);

    std::u16string text = u"a%FOOD%b%FOOD%%COIN%%food%";
    // Works in place. A macro matches in capitals only, so "%food%" stays as text, and two macros
    // side by side are both replaced.
    g_fontManager->ReplaceIconMacros(text);
    EXPECT_EQ(text, u"a\x03"
                    u"b\x03\x05%food%");
    // GetIconCode takes a bare name and ignores its case, while FindIconCode wants the exact macro
    // with its percent signs. Both give 32 for a name they don't know.
    EXPECT_EQ(g_fontManager->GetIconCode("Food"), 3);
    EXPECT_EQ(g_fontManager->GetIconCode("coin"), 5);
    EXPECT_EQ(g_fontManager->GetIconCode("wood"), 32);
    EXPECT_EQ(g_fontManager->FindIconCode(u"%COIN%"), 5);
    EXPECT_EQ(g_fontManager->FindIconCode(u"%coin%"), 32);
}

// A page packed onto a larger texture: glyph UVs land inside its place
// there, and the glyph quads keep their sizes.
TEST(PackedFontPageTest, GlyphsTakeTheirUVsFromThePagesPlaceOnItsTexture)
{
    RecordingRenderDevice* device = nullptr;
    FontServices services(RecordingRenderDevice::Make(device));
    // Twice the page in both directions, 512 x 256, so the page fills one quarter of it.
    services.Write("big.png", EncodePng(RgbaImage(2 * kPageWidth, 2 * kPageHeight)));
    services.Write("atlases/big.xml", "<Atlas name=\"big\"><Tex name=\"page\" rect=\"256,128,256,"
                                      "128\"/></Atlas>");
    // No "page.png" is written here, so the font can get its page only from the atlas.
    services.Write("font1.fnt", FixtureFont(kFixtureGlyphs));
    services.Mount();
    // The atlases come before the font, so that the name "page" is already known when the font
    // asks for it.
    g_spriteRegistry->LoadAtlases();
    ASSERT_TRUE(g_fontManager->LoadFont("font1"));
    g_fontManager->SelectFont(0);
    ASSERT_NE(g_fontManager->GetCurrentFont()->GetPage(), nullptr);
    EXPECT_STREQ(g_fontManager->GetCurrentFont()->GetPage()->m_name, "big");

    device->draws.clear();
    g_fontManager->BeginText();
    g_fontManager->DrawText(0.0f, 0.0f, 32.0f, u"F", kTextColour);
    g_fontManager->EndText();
    g_renderer->Flush();
    ASSERT_EQ(device->draws.size(), 1u);
    const std::vector<QuadVertex>& q = device->draws[0].vertices;
    ASSERT_EQ(q.size(), 4u);
    // "F": x 20, 20 wide and 40 high on the 256 x 128 page, at (256, 128)
    // of the 512 x 256 texture.
    EXPECT_FLOAT_EQ(q[0].u, (256.0f + 20.0f) / 512.0f);
    // The page's place on the texture is added before dividing by the texture size: (256 + 40) /
    // 512 = 0.578125. Dividing by the page size would give a u above 1.
    EXPECT_FLOAT_EQ(q[1].u, (256.0f + 40.0f) / 512.0f);
    EXPECT_FLOAT_EQ(q[0].v, 128.0f / 256.0f);
    EXPECT_FLOAT_EQ(q[2].v, (128.0f + 40.0f) / 256.0f);
    // The quad size comes from the glyph's pixels and the text scale, 20 * 0.5 and 40 * 0.5, and
    // does not depend on the texture's size.
    EXPECT_FLOAT_EQ(q[1].x - q[0].x, 10.0f);
    EXPECT_FLOAT_EQ(q[0].y - q[2].y, 20.0f);
}
