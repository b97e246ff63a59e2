/*
 * Generates a bitmap font from a real face, loads it through the font manager, and compares
 * measuring and drawing with results worked out from the generated glyphs. The fixture keeps the
 * generated font in memory beside the loaded copy, so the expected values don't pass through the
 * code under test. Text is drawn at the font's line height in a window of the virtual screen's
 * size, which makes one page texel one pixel. The drawing test builds its own frame in software
 * and allows small differences in filtering and rounding.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/fonts/font_manager.h"
#include "engine/platform/window.h"
#include "tests/engine/fonts/font_fixture.h"
#include "tools/fontgen/bitmap_font.h"
#include "tools/fontgen/font_description_writer.h"
#include "tests/support/gl_test_window.h"

namespace {

constexpr float kAdvanceMod = 0.975f;
constexpr int kFrameWidth = 1024; // the 4:3 virtual screen, one pixel a unit
constexpr int kFrameHeight = 768;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// The same 255, 192, 64 that SetUp writes as colour 1, packed as alpha, red, green, blue.
constexpr uint32_t kGold = 0xFFFFC040u;

// "font1" generated from the packaged sans-serif face at 32 pixels, on the
// GL device in a window of the 4:3 virtual size; colour slot 1 is gold.
class GeneratedFontTest : public testing::Test
{
protected:
    // The order matters: the GL device needs the window, and both the font and the colours must be
    // on disk before Mount and Load.
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_TRUE(CreateMainWindow(kFrameWidth, kFrameHeight, false));
        services = std::make_unique<FontServices>();
        std::string error;
        BitmapFontOptions options;
        options.characters = PrintableAscii();
        ASSERT_TRUE(RenderBitmapFont(options, font, error)) << error;
        ASSERT_TRUE(
            WriteBitmapFontFiles(font, services->scratch.Path().string(), "font1", kAdvanceMod));
        services->Write("font_colors.xml",
                        "<FontColors><Color id=\"1\" r=\"255\" g=\"192\" b=\"64\"/></FontColors>");
        services->Mount();
        g_fontManager->Load();
        ASSERT_EQ(g_fontManager->GetFontCount(), 1);
        g_fontManager->SelectFont(0);
    }

    void TearDown() override
    {
        // The services release their GL resources while the window still exists.
        services.reset();
        DestroyMainWindow();
        SDL_Quit();
    }

    const BitmapGlyph& Glyph(char16_t id) const
    {
        const auto found = std::find_if(font.glyphs.begin(), font.glyphs.end(),
                                        [&](const BitmapGlyph& g) { return g.id == id; });
        EXPECT_NE(found, font.glyphs.end()) << static_cast<int>(id);
        return *found;
    }

    // Width in units at size = line height: the advances in pixels.
    float Advances(const std::u16string& text) const
    {
        float width = 0.0f;
        for (char16_t c : text)
            width += static_cast<float>(Glyph(c).xAdvance) * kAdvanceMod;
        return width;
    }

    // At this size the metrics in pixels apply unscaled, which Advances and ExpectedLine rely on.
    float Size() const { return static_cast<float>(font.lineHeight); }

    // Coverage of the page at a point in texels, bilinear between texel
    // centres.
    float Coverage(float s, float t) const
    {
        // Texel centres lie at halves. For s = 10.5, x is 10 and texel 10 counts alone; for s =
        // 11, x is 10.5 and texels 10 and 11 count half each.
        const float x = s - 0.5f;
        const float y = t - 0.5f;
        // Floor rather than a plain cast, because s = 0.25 gives -0.25, which must fall to -1 and
        // not to 0.
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const float fx = x - static_cast<float>(x0);
        const float fy = y - static_cast<float>(y0);
        const auto at = [&](int px, int py) {
            // Points beyond the page take the nearest edge texel.
            px = std::clamp(px, 0, font.page.width - 1);
            py = std::clamp(py, 0, font.page.height - 1);
            return font.page.At(px, py)[3] / 255.0f;
        };
        return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
               (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
    }

    // The frame a line of these glyphs should give at (x, y), drawn at the
    // line height so that a page texel is one pixel: every glyph's texels
    // blended over black.
    std::vector<uint32_t> ExpectedLine(const std::vector<std::pair<char16_t, uint32_t>>& line,
                                       float x, float y) const
    {
        std::vector<float> rgb(static_cast<size_t>(kFrameWidth) * kFrameHeight * 3, 0.0f);
        float pen = x;
        for (const auto& [id, colour] : line) {
            const BitmapGlyph& g = Glyph(id);
            const float advance = static_cast<float>(g.xAdvance) * kAdvanceMod;
            // A quarter of the spare advance goes before the glyph: xAdvance 20 gives 19.5, and
            // with width 16 the glyph starts (19.5 - 16) / 4 = 0.875 after the pen.
            const float left = pen + (advance - static_cast<float>(g.width)) / 4.0f;
            // y is the middle of the line and grows upwards, while yOffset counts down from the
            // line's top: y = 20, size 40 and yOffset 6 give 34.
            const float top = y + Size() / 2.0f - static_cast<float>(g.yOffset);
            pen += advance;
            // The pixels whose centres may lie inside the glyph's quad.
            const int firstColumn = std::max(0, static_cast<int>(left + kFrameWidth / 2.0f) - 1);
            // The virtual origin is the centre of the frame and rows count downwards, so a top of
            // 34 falls at row 384 - 34 = 350; one row of margin is taken before it.
            const int firstRow = std::max(0, static_cast<int>(kFrameHeight / 2.0f - top) - 1);
            const int lastColumn = std::min(kFrameWidth - 1, firstColumn + g.width + 2);
            const int lastRow = std::min(kFrameHeight - 1, firstRow + g.height + 2);
            for (int row = firstRow; row <= lastRow; ++row)
                for (int column = firstColumn; column <= lastColumn; ++column) {
                    const float vx = column + 0.5f - kFrameWidth / 2.0f;
                    const float vy = kFrameHeight / 2.0f - (row + 0.5f);
                    // The left and top edges belong to the quad and the right and bottom ones
                    // don't, so a pixel centre on an edge shared by two quads is drawn once.
                    if (vx < left || vx >= left + g.width || vy > top || vy <= top - g.height)
                        continue;
                    // The distance from the quad's corner, in units, is also the distance in
                    // texels from the glyph's corner on the page.
                    const float a = Coverage(g.x + vx - left, g.y + top - vy);
                    float* p = &rgb[(static_cast<size_t>(row) * kFrameWidth + column) * 3];
                    for (int channel = 0; channel < 3; ++channel) {
                        const float c = ((colour >> (16 - 8 * channel)) & 0xFF) / 255.0f;
                        // Blends over what is already there, so overlapping glyphs add up in
                        // drawing order.
                        p[channel] = c * a + p[channel] * (1 - a);
                    }
                }
        }
        std::vector<uint32_t> frame(rgb.size() / 3);
        for (size_t i = 0; i < frame.size(); ++i) {
            uint32_t pixel = 0xFF000000u;
            // Rounding waits until all glyphs are blended, so errors don't build up where they
            // overlap.
            for (int channel = 0; channel < 3; ++channel)
                pixel |= static_cast<uint32_t>(std::lround(rgb[i * 3 + channel] * 255.0f))
                         << (16 - 8 * channel);
            frame[i] = pixel;
        }
        return frame;
    }

    BitmapFont font;
    std::unique_ptr<FontServices> services;
};

// The sum of the three colour channels, from 0 for black to 765 for white; alpha is left out.
int Brightness(uint32_t pixel)
{
    return static_cast<int>(((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF));
}

int LargestChannelDifference(uint32_t a, uint32_t b)
{
    int largest = 0;
    // Shifts 0, 8 and 16 cover the colour channels and leave alpha uncompared.
    for (int shift = 0; shift < 24; shift += 8)
        largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                             static_cast<int>((b >> shift) & 0xFF)));
    return largest;
}

} // namespace

TEST_F(GeneratedFontTest, GeneratedPageHoldsEveryGlyph)
{
    EXPECT_EQ(font.glyphs.size(), PrintableAscii().size());
    // A power of two shares no bit with the number below it: 256 & 255 is 0, whereas 300 & 299 is
    // 296.
    EXPECT_EQ(font.page.width & (font.page.width - 1), 0);
    EXPECT_EQ(font.page.height & (font.page.height - 1), 0);
    const BitmapGlyph& f = Glyph(u'F');
    int ink = 0;
    for (int y = f.y; y < f.y + f.height; ++y)
        for (int x = f.x; x < f.x + f.width; ++x)
            ink += font.page.At(x, y)[3] > 128;
    // More than a quarter of the box of "F" must be over half covered, which an empty or misplaced
    // glyph box would not reach.
    EXPECT_GT(ink, f.width * f.height / 4);
    EXPECT_EQ(font.page.At(f.x - 1, f.y)[3], 0); // padding stays clear
}

TEST_F(GeneratedFontTest, MeasuresFollowTheGeneratedMetrics)
{
    const float size = Size();
    const auto width = [&](const std::u16string& text, bool multiline) {
        return g_fontManager->MeasureStringWidth(text, size, multiline);
    };
    EXPECT_NEAR(width(u"Hello", false), Advances(u"Hello"), 1e-3);
    // Width grows in proportion to size, so double the size gives double the width.
    EXPECT_NEAR(width(u"Hello", false) * 2,
                g_fontManager->MeasureStringWidth(u"Hello", size * 2, false), 1e-3);
    // Wrapped at "\": the wider line; a missing glyph measures as "?".
    EXPECT_NEAR(width(u"Hi\\Wide world", true), Advances(u"Wide world"), 1e-3);
    EXPECT_NEAR(width(u"Wide world\\Hi", true), Advances(u"Wide world"), 1e-3);
    EXPECT_NEAR(width(u"a\u00e9", false), Advances(u"a?"), 1e-3);
    // The colour code "^1" takes up no width.
    EXPECT_NEAR(width(u"^1Hello", false), Advances(u"Hello"), 1e-3);
    // Height is measured in heights of "F", and two lines come to 2.5 of them: 60 for an "F" 24
    // high.
    EXPECT_NEAR(g_fontManager->MeasureHeight(u"Hi\\there", size),
                static_cast<float>(Glyph(u'F').height) * 2.5f, 1e-3);
}

TEST_F(GeneratedFontTest, OneLineMatchesItsGoldenImage)
{
    const float x = -300.0f;
    const float y = 20.0f;
    g_renderer->BeginScene();
    g_renderer->Clear(0xFF000000u);
    g_fontManager->BeginText();
    g_fontManager->DrawText(x, y, Size(), u"Kalverin ^1fonts\u00e9 42", kWhite);
    g_fontManager->EndText();
    g_renderer->EndScene();
    const std::vector<uint32_t> frame = ReadGlFrame();
    ASSERT_EQ(frame.size(), static_cast<size_t>(kFrameWidth) * kFrameHeight);

    std::vector<std::pair<char16_t, uint32_t>> line;
    for (char16_t c : std::u16string(u"Kalverin "))
        line.emplace_back(c, kWhite);
    // The colour code is gone from the expected line and the accented letter, which the font
    // lacks, has become "?"; all that follows the code is gold.
    for (char16_t c : std::u16string(u"fonts? 42"))
        line.emplace_back(c, kGold);
    const std::vector<uint32_t> expected = ExpectedLine(line, x, y);

    long frameInk = 0;
    long expectedInk = 0;
    int mismatches = 0;
    for (size_t i = 0; i < frame.size(); ++i) {
        frameInk += Brightness(frame[i]);
        expectedInk += Brightness(expected[i]);
        // A pixel counts as different when a channel is off by more than 40, which leaves room for
        // small filtering differences at glyph edges.
        mismatches += LargestChannelDifference(frame[i], expected[i]) > 40;
    }
    ASSERT_GT(expectedInk, 0);
    // Total ink would not notice a shifted line, and the pixel count would miss a slight change of
    // brightness everywhere, so both are checked.
    EXPECT_NEAR(static_cast<double>(frameInk) / static_cast<double>(expectedInk), 1.0, 0.02);
    const float lineArea = Advances(u"Kalverin fonts? 42") * Size();
    EXPECT_LT(mismatches, static_cast<int>(lineArea * 0.005f)) << mismatches << " pixels differ";
}
