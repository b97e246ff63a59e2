/*
 * Renders a Latin letter and an ideograph with and without a fallback face, and checks that the
 * fallback supplies what the main face lacks.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tools/fontgen/bitmap_font.h"

namespace {

constexpr const char* kFallback = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

char16_t Ids(const BitmapFont& font, size_t i)
{
    return i < font.glyphs.size() ? font.glyphs[i].id : u'\0';
}

TEST(FallbackFontTest, CharactersTheFaceLacksComeFromTheFallbackOnItsBaseline)
{
    if (!std::filesystem::exists(kFallback))
        GTEST_SKIP() << "fonts-droid-fallback is not installed";
    BitmapFontOptions options;
    options.characters = u"A\u5173";
    BitmapFont font;
    std::string error;
    ASSERT_TRUE(RenderBitmapFont(options, font, error)) << error;
    // Without a fallback the ideograph is left out, and rendering still succeeds.
    ASSERT_EQ(font.glyphs.size(), 1u);
    EXPECT_EQ(Ids(font, 0), u'A');

    options.fallbackFile = kFallback;
    ASSERT_TRUE(RenderBitmapFont(options, font, error)) << error;
    // The same font object is reused; two glyphs, not three, show that rendering replaces the old
    // list.
    ASSERT_EQ(font.glyphs.size(), 2u);
    EXPECT_EQ(Ids(font, 0), u'A');
    EXPECT_EQ(Ids(font, 1), u'\u5173');
    const BitmapGlyph& glyph = font.glyphs[1];
    EXPECT_GT(glyph.width, options.pixelSize / 2);
    // The borrowed glyph must lie wholly within the main face's line height.
    EXPECT_GE(glyph.yOffset, 0);
    EXPECT_LE(glyph.yOffset + glyph.height, font.lineHeight);

    options.fallbackFile = "/nonexistent/font.ttf";
    EXPECT_FALSE(RenderBitmapFont(options, font, error));
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
}

} // namespace
