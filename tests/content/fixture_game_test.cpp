// The fixture game, packed and loose, through the engine's content services.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/sound_decoder.h"
#include "engine/data/string_table.h"
#include "engine/data/value_table.h"
#include "engine/files/content_check.h"
#include "engine/fonts/font_manager.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"
#include "tests/content/game_folder_fixture.h"
#include "tests/support/fixture_game.h"
#include "tests/support/scratch_folder.h"

namespace {
// Generates a small game in a scratch folder and reads it back through the content services, once
// for each layout. SetUp has to write the files before it starts the services, because
// StartServices enters the folder and mounts what is there. Apart from the layout test, the
// expectations are the same for every layout, so packed and loose content must give equal results.
// The expected sizes, colours and lengths are those of the generated game and have to change along
// with it.
class FixtureGameTest : public GameFolderTest, public testing::WithParamInterface<FixtureLayout>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeFixtureGame(m_scratch.Path(), {GetParam()}));
        StartServices(m_scratch.Path());
    }

    // A member of the test object, so it outlives TearDown, by which time the working directory
    // has moved back out of the folder.
    ScratchFolder m_scratch{"fixture"};
};

TEST_P(FixtureGameTest, LayoutHoldsOnlyWhatItNames)
{
    // Both makes the two flags true; Packed and Loose each make one true, and the other form must
    // then be absent.
    const bool packed = GetParam() != FixtureLayout::Loose;
    const bool loose = GetParam() != FixtureLayout::Packed;
    for (const char* name : {"content", "music"}) {
        // The relative names work because the game folder is the working directory.
        EXPECT_EQ(std::filesystem::is_regular_file(std::string(name) + ".pak"), packed) << name;
        EXPECT_EQ(std::filesystem::is_directory(name), loose) << name;
    }
    EXPECT_TRUE(HasGameContent("."));
}

TEST_P(FixtureGameTest, TablesLoadFromTheirSources)
{
    ASSERT_TRUE(g_stringTable->Load("strings"));
    EXPECT_EQ(g_stringTable->Get(u"title"), u"Fixture Game");
    ASSERT_TRUE(g_valueTable->Load("fonts"));
    // The fallback passed is 0, so it cannot be mistaken for the expected 24.
    EXPECT_EQ(g_valueTable->GetFloat("fs_caption", 0), 24.0f);
}

// What one picture should look like once it is a texture. The name is the one given to Load,
// without extension or composite marking.
struct PictureCase
{
    const char* name;
    int width; // of the texture; 1024 square for a background
    int height;
    int pixelFormat; // -1: any
    bool composite;
    // Packed as 0xRRGGBB to match DeviceTexel. Since 0 turns the check off, a picture with a black
    // centre cannot be checked this way.
    uint32_t centre; // RGB of the texel at the picture's centre; 0: not checked
};

// One picture of every format and each way of authoring a composite
// background.
const PictureCase kPictures[] = {
    {"zif_bgra", 16, 8, kPixelFormatArgb, false, 0xC08040},
    {"zif_4444", 16, 8, kPixelFormatArgb4444, false, 0xC08040},
    {"zif_1555", 16, 8, kPixelFormatArgb1555, false, 0xC08040},
    {"zif_565", 16, 8, kPixelFormatRgb565, false, 0xC08040},
    {"jpa_pic", 16, 8, -1, false, 0xC08040},
    {"jpg_pic", 16, 8, -1, false, 0xC08040},
    {"png_rgb", 16, 8, -1, false, 0xC08040},
    {"png_palette", 16, 8, -1, false, 0xC08040},
    {"tga_32", 16, 8, -1, false, 0xC08040},
    {"tga_24", 16, 8, -1, false, 0xC08040},
    {"glow_mask", 16, 16, -1, false, 0xFFFFFF},
    {"fixture_sheet", 64, 64, -1, false, 0},
    {"wide_jpg", 1280, 768, -1, true, 0x4080C0},
    {"comp_png", 1280, 768, -1, true, 0x40C080},
    {"comp_zif", 1280, 768, -1, true, 0xC04080},
};

TEST_P(FixtureGameTest, EveryPictureFormatLoadsAsATexture)
{
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        Texture* texture = g_textureManager->Load(c.name, false);
        ASSERT_NE(texture, nullptr);
        // GL never hands out 0 as a texture name, so 0 would mean nothing was uploaded.
        EXPECT_NE(texture->m_deviceTexture, 0u);
        // A background's square texture holds the arranged 1280 x 768 picture.
        EXPECT_EQ(texture->m_textureWidth, c.composite ? 1024 : c.width);
        // 1280 x 768 is 983040 texels and 1024 x 1024 is 1048576, so the rearranged picture fits
        // with 65536 to spare.
        EXPECT_EQ(texture->m_textureHeight, c.composite ? 1024 : c.height);
        if (c.pixelFormat >= 0) {
            EXPECT_EQ(texture->m_pixelFormat, c.pixelFormat);
        }
        EXPECT_EQ((texture->m_flags & kTextureComposite) != 0, c.composite);
        if (c.centre != 0) {
            // Lossy and 16-bit formats stay within a few steps of the source.
            const uint32_t texel =
                DeviceTexel(*texture, texture->m_textureWidth / 2, texture->m_textureHeight / 2);
            // Red, green and blue are compared apart, up to and including a difference of 12. A
            // 4-bit channel that keeps 0xC of 0xC0 and widens it to 0xCC is off by exactly that.
            for (int shift : {16, 8, 0})
                EXPECT_NEAR(static_cast<int>(texel >> shift & 0xFF),
                            static_cast<int>(c.centre >> shift & 0xFF), 12)
                    << "channel at bit " << shift;
        }
    }
}

TEST_P(FixtureGameTest, AtlasSpritesLieOnTheSheet)
{
    // The u and v values are pixel positions divided by the sheet's 64: loading_sign starts at x
    // 16, so u1 is 0.25, and btn_main at y 32, so v1 is 0.5.
    struct
    {
        const char* name;
        float width, height, u1, v1;
    } const sprites[] = {
        {"cursor", 16, 16, 0, 0},
        {"loading_sign", 32, 32, 0.25f, 0},
        {"btn_main", 64, 32, 0, 0.5f},
    };
    for (const auto& expected : sprites) {
        SCOPED_TRACE(expected.name);
        Sprite* sprite = g_spriteRegistry->Get(expected.name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->m_textureName, "fixture_sheet");
        EXPECT_EQ(sprite->m_width, expected.width);
        EXPECT_EQ(sprite->m_height, expected.height);
        EXPECT_FLOAT_EQ(sprite->m_u1, expected.u1);
        EXPECT_FLOAT_EQ(sprite->m_v1, expected.v1);
    }
}

TEST_P(FixtureGameTest, FontsAndColoursLoad)
{
    ASSERT_TRUE(g_fontManager->Load());
    ASSERT_EQ(g_fontManager->GetFontCount(), 2);
    EXPECT_EQ(g_fontManager->GetColors().Get(1), 0xFFFF0000u);
    EXPECT_EQ(g_fontManager->GetColors().Get(3), 0xFFFFFFFFu);
    for (int font = 0; font < 2; ++font) {
        g_fontManager->SelectFont(font);
        EXPECT_GT(g_fontManager->MeasureWidth(u"F", 16, false), 0.0f) << font;
    }
    // The extra character of font1 has a glyph of its own, not that of "?".
    g_fontManager->SelectFont(0);
    // The glyphs are told apart by width alone, so the two characters must keep different widths
    // in this font.
    EXPECT_NE(g_fontManager->MeasureWidth(u"\u00e4", 16, false),
              g_fontManager->MeasureWidth(u"?", 16, false));
}

TEST_P(FixtureGameTest, SoundsDecodeAndTheTuneEndsSilent)
{
    const auto click = DecodeSoundFile("click.ogg");
    ASSERT_TRUE(click.has_value());
    EXPECT_EQ(click->rate, 44100);
    EXPECT_FALSE(click->pcm.empty());

    const auto theme = DecodeSoundFile("theme.ogg");
    ASSERT_TRUE(theme.has_value());
    ASSERT_EQ(theme->channels, 1);
    const auto* samples = reinterpret_cast<const int16_t*>(theme->pcm.data());
    // The samples are 16-bit and the tune was just asserted to be mono, so half the bytes is the
    // number of frames: 132300 bytes give 66150, which is 1.5 s at 44100 Hz.
    const size_t count = theme->pcm.size() / 2;
    // Exactly the manifest's 1.5 s, silent at both ends, so the loop has no
    // click and no gap beyond the fades.
    EXPECT_EQ(count, 66150u);
    // 300 is under 1% of the 16-bit full scale of 32768.
    EXPECT_LT(std::abs(samples[0]), 300);
    EXPECT_LT(std::abs(samples[count - 1]), 300);
}

INSTANTIATE_TEST_SUITE_P(Layouts, FixtureGameTest,
                         testing::Values(FixtureLayout::Packed, FixtureLayout::Loose,
                                         FixtureLayout::Both));
} // namespace
