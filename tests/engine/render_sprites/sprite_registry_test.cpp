/*
 * Runs the global sprite registry against real picture and atlas files that are written to a
 * scratch directory and then mounted. The sprite tests write their files, call MountAndLoadAtlases
 * and look sprites up by name, checking UVs, sizes and the identity of the shared Texture records.
 * Loading an atlas reads only its entries, and the texture behind a sprite is loaded by the first
 * look-up, so the texture manager's count shows when work happens. The last test leaves sprites
 * aside and checks look-ups in a shader registry.
 */
#include "engine/render/sprite_registry.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/shader_registry.h"
#include "tests/engine/render_textures/texture_manager_fixture.h"
#include "tools/imagelib/png_writer.h"
#include "tools/imagelib/zif_writer.h"

namespace {

// The texture manager's GL fixture with a sprite registry.
class SpriteRegistryTest : public TextureManagerTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first because it provides g_textureManager, through which the
        // registry loads its pictures.
        TextureManagerTest::SetUp();
        CreateSpriteRegistry();
    }

    void TearDown() override
    {
        // Sprites hold pointers to Texture records, so the registry goes before the texture
        // manager does.
        delete g_spriteRegistry;
        TextureManagerTest::TearDown();
    }

    void WriteText(const std::string& file, const std::string& text)
    {
        // An ofstream does not create directories, and names such as "atlases/half.xml" need one.
        std::filesystem::create_directories((m_scratch.Path() / file).parent_path());
        std::ofstream(m_scratch.Path() / file, std::ios::binary) << text;
    }

    void MountAndLoadAtlases()
    {
        // Files must be written before this call, and Mount must precede LoadAtlases, which looks
        // for the atlases among the mounted files.
        Mount();
        g_spriteRegistry->LoadAtlases();
    }

    // The ASSERT leaves only this helper: a null sprite is recorded as a failure and the calling
    // test runs on.
    static void ExpectSprite(const Sprite* sprite, float u1, float v1, float u2, float v2,
                             float width, float height)
    {
        ASSERT_NE(sprite, nullptr);
        EXPECT_NE(sprite->m_texture, nullptr);
        EXPECT_FLOAT_EQ(sprite->m_u1, u1);
        EXPECT_FLOAT_EQ(sprite->m_v1, v1);
        EXPECT_FLOAT_EQ(sprite->m_u2, u2);
        EXPECT_FLOAT_EQ(sprite->m_v2, v2);
        EXPECT_FLOAT_EQ(sprite->m_width, width);
        EXPECT_FLOAT_EQ(sprite->m_height, height);
    }
};

// The entries are pasted in as they are, and the texture is named without its file extension.
std::string Atlas(const std::string& texture, int half, const std::string& entries)
{
    return "<Atlas name=\"" + texture + "\" half=\"" + std::to_string(half) + "\">" + entries +
           "</Atlas>";
}

// The rectangle is x, y, width, height. It is passed as raw text so that a test can write a
// malformed one.
std::string Tex(const std::string& name, const std::string& rect)
{
    return "<Tex name=\"" + name + "\" rect=\"" + rect + "\"/>";
}

} // namespace

// UVs are the rectangle over the 256 x 256 sheet: plain_pic runs from 64/256 = 0.25 to (64 +
// 32)/256 = 0.375 across. The half flag leaves UVs alone and doubles the size, so 64 x 32 is
// reported as 128 x 64. Spaces around the numbers are ignored.
TEST_F(SpriteRegistryTest, AtlasEntriesTurnTheirRectanglesIntoUVs)
{
    Write("sheet.png", EncodePng(Gradient(256, 256)));
    WriteText("atlases/half.xml",
              Atlas("sheet", 1,
                    Tex("half_pic", "0,0,64,32") + Tex("bad_three", "1,2,3") +
                        Tex("bad_words", "a,b,c,d") + Tex("bad_five", "1,2,3,4,5")));
    WriteText("atlases/plain.xml",
              Atlas("sheet", 0, Tex("plain_pic", "64,32,32,16") + Tex("spaced", " 8 , 8,16 ,16")));
    MountAndLoadAtlases();
    EXPECT_EQ(g_textureManager->GetTextureCount(), 0u); // loaded on first use

    ExpectSprite(g_spriteRegistry->Get("half_pic"), 0.0f, 0.0f, 0.25f, 0.125f, 128.0f, 64.0f);
    ExpectSprite(g_spriteRegistry->Get("plain_pic"), 0.25f, 0.125f, 0.375f, 0.1875f, 32.0f, 16.0f);
    ExpectSprite(g_spriteRegistry->Get("spaced"), 8.0f / 256, 8.0f / 256, 24.0f / 256, 24.0f / 256,
                 16.0f, 16.0f);
    // Both atlases name the same sheet, so their sprites share one Texture record and the count
    // stops at 1.
    EXPECT_EQ(g_spriteRegistry->Get("half_pic")->m_texture, g_textureManager->Find("sheet", false));
    EXPECT_EQ(g_textureManager->GetTextureCount(), 1u);
    for (const char* bad : {"bad_three", "bad_words", "bad_five"})
        EXPECT_EQ(g_spriteRegistry->Get(bad), nullptr) << bad;
}

// b.xml is written first, yet a.xml wins because it sorts first, and within a.xml the earlier
// "dup" wins over the 8 x 8 one. A file whose root is not Atlas, or one outside the atlases
// directory, adds no names.
TEST_F(SpriteRegistryTest, FirstAtlasInPathOrderKeepsAName)
{
    Write("sheet.png", EncodePng(Gradient(256, 256)));
    WriteText("atlases/b.xml", Atlas("sheet", 0, Tex("dup", "16,16,32,32")));
    WriteText("atlases/a.xml", Atlas("sheet", 0, Tex("dup", "0,0,16,16") + Tex("dup", "0,0,8,8")));
    WriteText("atlases/notes.xml", "<Notes>" + Tex("in_notes", "0,0,8,8") + "</Notes>");
    WriteText("sheets/other.xml", Atlas("sheet", 0, Tex("elsewhere", "0,0,8,8")));
    MountAndLoadAtlases();

    ExpectSprite(g_spriteRegistry->Get("dup"), 0.0f, 0.0f, 16.0f / 256, 16.0f / 256, 16.0f, 16.0f);
    EXPECT_EQ(g_spriteRegistry->Get("in_notes"), nullptr);
    EXPECT_EQ(g_spriteRegistry->Get("elsewhere"), nullptr);
}

// The entry covers 128/512 = 0.25 of the sheet's width, and its 128 x 64 pixels are reported as 64
// x 32. A whole texture keeps UVs of 0 to 1 and has only its size halved.
TEST_F(SpriteRegistryTest, DoubleSizeContentHalvesUVsAndSizes)
{
    g_textureManager->SetResolutionMode(kResolutionDoubleSize);
    Write("big_sheet.png", EncodePng(Gradient(512, 512)));
    Write("big_pic.png", EncodePng(Gradient(64, 32)));
    WriteText("atlases/big.xml", Atlas("big_sheet", 0, Tex("big_entry", "0,0,128,64")));
    MountAndLoadAtlases();

    ExpectSprite(g_spriteRegistry->Get("big_entry"), 0.0f, 0.0f, 0.25f, 0.125f, 64.0f, 32.0f);
    ExpectSprite(g_spriteRegistry->Get("big_pic"), 0.0f, 0.0f, 1.0f, 1.0f, 32.0f, 16.0f);
}

// The 48 x 40 picture sits in a 64 x 64 texture, so the UVs end at 48/64 = 0.75 and 40/64 = 0.625,
// leaving out the padding. Failed look-ups add no texture record.
TEST_F(SpriteRegistryTest, OtherNamesBecomeWholeTextureSprites)
{
    ZifOptions padded;
    padded.textureWidth = 64;
    padded.textureHeight = 64;
    Write("pic.zif", EncodeZif(Gradient(48, 40), padded));
    MountAndLoadAtlases();

    Sprite* pic = g_spriteRegistry->Get("pic");
    ExpectSprite(pic, 0.0f, 0.0f, 0.75f, 0.625f, 48.0f, 40.0f);
    EXPECT_EQ(pic->m_name, "pic");
    EXPECT_EQ(pic->m_textureName, "pic");
    EXPECT_EQ(g_spriteRegistry->Get("pic"), pic);

    EXPECT_EQ(g_spriteRegistry->Get(""), nullptr);
    EXPECT_EQ(g_spriteRegistry->Get("nothing"), nullptr);
    EXPECT_EQ(g_textureManager->GetTextureCount(), 1u);
}

// Only pictures that an atlas places on another texture are listed; a
// whole-texture sprite, once made, is not.
TEST_F(SpriteRegistryTest, ListedSpritesAreThoseOfAtlases)
{
    Write("page.png", EncodePng(Gradient(64, 64)));
    Write("loose.png", EncodePng(Gradient(16, 16)));
    WriteText("atlases/page.xml", Atlas("page", 0, Tex("packed", "32,0,32,32")));
    MountAndLoadAtlases();

    // GetListed loads the sheet by itself: no Get has run yet, and the sprite must already have
    // its texture.
    ExpectSprite(g_spriteRegistry->GetListed("packed"), 0.5f, 0.0f, 1.0f, 0.5f, 32.0f, 32.0f);
    EXPECT_EQ(g_spriteRegistry->GetListed("packed"), g_spriteRegistry->Get("packed"));
    EXPECT_EQ(g_spriteRegistry->GetListed("loose"), nullptr);
    ASSERT_NE(g_spriteRegistry->Get("loose"), nullptr);
    EXPECT_EQ(g_spriteRegistry->GetListed("loose"), nullptr);
    EXPECT_EQ(g_spriteRegistry->GetListed(""), nullptr);
}

// A failed look-up must not be remembered as final. After the second Mount the same atlas entry
// resolves without another LoadAtlases, giving 32/128 = 0.25 to 64/128 = 0.5 across.
TEST_F(SpriteRegistryTest, MissingAtlasTextureIsTriedAgainLater)
{
    WriteText("atlases/late.xml", Atlas("late_sheet", 0, Tex("late", "32,0,32,64")));
    MountAndLoadAtlases();
    EXPECT_EQ(g_spriteRegistry->Get("late"), nullptr);
    EXPECT_EQ(g_spriteRegistry->Get("late"), nullptr);

    Write("late_sheet.png", EncodePng(Gradient(128, 64)));
    Mount();
    ExpectSprite(g_spriteRegistry->Get("late"), 0.25f, 0.0f, 0.5f, 1.0f, 32.0f, 64.0f);
}

TEST_F(SpriteRegistryTest, ReleasedTexturesReloadIntoTheSameSprite)
{
    Write("sheet.png", EncodePng(Gradient(64, 64)));
    Write("pic.png", EncodePng(Gradient(8, 8)));
    WriteText("atlases/sheet.xml", Atlas("sheet", 0, Tex("entry", "0,0,32,32")));
    MountAndLoadAtlases();
    // Flagging must start before the look-ups, so that the textures they load are the ones
    // UnloadFlagged releases.
    g_textureManager->StartUnloadFlagging();
    Sprite* entry = g_spriteRegistry->Get("entry");
    Sprite* pic = g_spriteRegistry->Get("pic");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(pic, nullptr);
    Texture* sheet = entry->m_texture;

    // Releasing drops the device texture but keeps the Texture record, so the sprites' pointers
    // stay valid and Get can refill the same record.
    g_textureManager->UnloadFlagged();
    for (Sprite* sprite : {entry, pic}) {
        ASSERT_NE(sprite->m_texture->m_flags & kTextureReleased, 0);
        EXPECT_EQ(sprite->m_texture->m_deviceTexture, 0u);
        EXPECT_EQ(g_spriteRegistry->Get(sprite->m_name), sprite);
        EXPECT_EQ(sprite->m_texture->m_flags & kTextureReleased, 0);
        EXPECT_NE(sprite->m_texture->m_deviceTexture, 0u);
    }
    EXPECT_EQ(entry->m_texture, sheet);
    ExpectSprite(entry, 0.0f, 0.0f, 0.5f, 0.5f, 32.0f, 32.0f);
    ExpectDevicePicture(*sheet, Gradient(64, 64));
}

// Even "fancy", which has a description and both program files, yields null, just like an empty or
// unknown name.
TEST_F(SpriteRegistryTest, ShaderLookUpsGiveNoShader)
{
    WriteText("fancy.zsd",
              "<ShaderDesc><Shader name=\"fancy\" type=\"vertex\"/>"
              "<Shader name=\"fancy\" type=\"pixel\"/><Shader name=\"\" type=\"pixel\"/>"
              "<Shader name=\"fancy\" type=\"geometry\"/></ShaderDesc>");
    WriteText("fancy.vsh", "vertex program");
    WriteText("fancy.psh", "pixel program");
    Mount();
    CreateShaderRegistry();
    for (const char* name : {"", "no_tex", "fancy"})
        EXPECT_EQ(g_shaderRegistry->Get(name), nullptr) << name;
    // TearDown does not delete this registry, so the test does. A delete expression does not null
    // its pointer, so the check below shows that the destructor clears the global.
    delete g_shaderRegistry;
    EXPECT_EQ(g_shaderRegistry, nullptr);
}
