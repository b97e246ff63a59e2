/*
 * Drives the texture manager through loading, releasing, reloading and creating textures, and
 * checks both the record's fields and the texels read back from the device. Files are loaded by
 * name without extension after Mount. Order matters in the release tests: StartUnloadFlagging
 * comes before the load whose texture UnloadFlagged should release. A record keeps its address
 * through release and reload, which is why those tests compare pointers.
 */
#include "engine/render/texture_manager.h"

#include <gtest/gtest.h>

#include "tests/engine/render_textures/texture_manager_fixture.h"
#include "tests/support/log_capture.h"
#include "tools/imagelib/jpeg_writer.h"
#include "tools/imagelib/png_writer.h"
#include "tools/imagelib/tga_writer.h"
#include "tools/imagelib/zif_writer.h"

namespace {

TEST_F(TextureManagerTest, PngLoadsOnceIntoADeviceTexture)
{
    const RgbaImage picture = Gradient(5, 3);
    Write("pic.png", EncodePng(picture));
    Mount();

    Texture* texture = g_textureManager->Load("pic", false);
    ASSERT_NE(texture, nullptr);
    EXPECT_STREQ(texture->m_name, "pic");
    // Equality instead of a mask, so an unwanted mipmap, composite or released flag fails here
    // too.
    EXPECT_EQ(texture->m_flags, kTextureHasAlpha);
    EXPECT_EQ(texture->m_pixelFormat, kPixelFormatNative);
    EXPECT_EQ(texture->m_imageWidth, 5);
    EXPECT_EQ(texture->m_textureWidth, 5); // the GL device takes any size
    EXPECT_TRUE(texture->m_pendingPixels.empty());
    ExpectDevicePicture(*texture, picture);
    // A repeated load hands back the same record, so the count below stays at 1.
    EXPECT_EQ(g_textureManager->Load("pic", false), texture);
    EXPECT_EQ(g_textureManager->Find("pic", false), texture);
    EXPECT_EQ(g_textureManager->GetTextureCount(), 1u);
}

TEST_F(TextureManagerTest, ZifPixelsReachTheDevice)
{
    const RgbaImage picture = Gradient(4, 2);
    Write("four.zif", EncodeZif(picture, {kZifBgra, 0, 0, false}));
    Write("words.zif", EncodeZif(Solid(2, 2, 255, 0, 0), {kZifRgb565, 0, 0, false}));
    Mount();

    Texture* four = g_textureManager->Load("four", false);
    ASSERT_NE(four, nullptr);
    EXPECT_EQ(four->m_pixelFormat, kPixelFormatArgb);
    ExpectDevicePicture(*four, picture);

    Texture* words = g_textureManager->Load("words", false);
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->m_pixelFormat, kPixelFormatRgb565);
    EXPECT_EQ(words->m_flags & kTextureHasAlpha, 0);
    // Red 255, 0, 0 reads back as 0, 0, 255 in B, G, R order. Alpha must be 255 although the
    // 16-bit format stores none.
    EXPECT_EQ(DeviceTexel(*words, 1, 1), (Bgra{0, 0, 255, 255}));
}

TEST_F(TextureManagerTest, CompositeFileWinsUnderThePlainName)
{
    // The two files differ in colour, so the red texel read below can only come from the composite
    // file.
    Write("_bg_comp.png", EncodePng(Solid(4, 4, 255, 0, 0)));
    Write("bg.png", EncodePng(Solid(4, 4, 0, 255, 0)));
    Mount();

    Texture* texture = g_textureManager->Load("bg", false);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->m_flags, kTextureHasAlpha | kTextureComposite);
    EXPECT_STREQ(texture->m_name, "bg");
    EXPECT_EQ(DeviceTexel(*texture, 0, 0), (Bgra{0, 0, 255, 255}));
    EXPECT_EQ(g_textureManager->Find("bg", false), texture);
    // The record is filed under the requested name; the stem of the file that supplied the pixels
    // finds nothing.
    EXPECT_EQ(g_textureManager->Find("_bg_comp", false), nullptr);
    EXPECT_EQ(g_textureManager->GetTextureCount(), 1u);
}

TEST_F(TextureManagerTest, WideBackgroundBecomesASquareComposite)
{
    Write("wide.png", EncodePng(PositionPicture(1280, 768)));
    Mount();

    Texture* texture = g_textureManager->Load("wide", false);
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->m_flags & kTextureComposite, 0);
    EXPECT_EQ(texture->m_imageWidth, 1024);
    EXPECT_EQ(texture->m_textureHeight, 1024);
    const std::vector<uint8_t> texels = ReadGlTexture(*texture);
    // The samples put source column 128 at the left edge, 128 rows down, column 1152 in the top
    // band and column 0 in the band from row 896. The middle 1024 columns fill 768 rows, and the
    // 256 rows left over make two bands of 128 for the 128-column sides. Source row 0 lies at x =
    // 767 in both bands, so the sides are turned.
    EXPECT_EQ(TexelAt(texels, 1024, 0, 128), Position(128, 0));
    // Position(1152, 0) is 128, 0, 4, 255 and Position(128, 0) is 128, 0, 0, 255, so the third
    // byte tells these two columns apart.
    EXPECT_EQ(TexelAt(texels, 1024, 767, 0), Position(1152, 0));
    EXPECT_EQ(TexelAt(texels, 1024, 767, 896), Position(0, 0));
    // A turned side is 768 texels long, so x = 1000 in the top band lies past it and stays
    // transparent black.
    EXPECT_EQ(TexelAt(texels, 1024, 1000, 50), (Bgra{0, 0, 0, 0}));
    EXPECT_EQ(g_textureManager->Load("wide", false), texture);
}

TEST_F(TextureManagerTest, ExtensionsAreTriedZifJpaJpgPngTga)
{
    // Name i holds the formats from position i on; the width tells which one loaded.
    const char* names[] = {"a", "b", "c", "d", "e"};
    // For i = 2, "c" gets jpg, png and tga with widths 3, 4 and 5, so a loaded width of 3 shows
    // that jpg is tried before the other two. Widths survive JPEG compression exactly, which
    // colours need not.
    for (int i = 0; i < 5; ++i) {
        const std::string name = names[i];
        const auto picture = [](int width) { return Solid(width, 8, 90, 90, 90); };
        if (i <= 0)
            Write(name + ".zif", EncodeZif(picture(1), {}));
        if (i <= 1)
            Write(name + ".jpa", EncodeJpa(picture(2), 90));
        if (i <= 2)
            Write(name + ".jpg", EncodeJpeg(picture(3), 90));
        if (i <= 3)
            Write(name + ".png", EncodePng(picture(4)));
        // Written for every name, so each name but "e" has at least one later format that must
        // lose.
        Write(name + ".tga", EncodeTga(picture(5), 24));
    }
    Mount();
    for (int i = 0; i < 5; ++i) {
        Texture* texture = g_textureManager->Load(names[i], false);
        ASSERT_NE(texture, nullptr) << names[i];
        EXPECT_EQ(texture->m_imageWidth, i + 1) << names[i];
    }
}

TEST_F(TextureManagerTest, MissingAndMalformedFilesLeaveNoRecordAndMalformedOnesALine)
{
    Write("broken.png", std::vector<uint8_t>(100, 0x7F));
    Write("short.zif", std::vector<uint8_t>(31, 0));
    Mount();
    LogCapture log;
    EXPECT_EQ(g_textureManager->Load("nothing", false), nullptr);
    EXPECT_EQ(g_textureManager->Load("broken", false), nullptr);
    // With true, Find tries to load a name it has no record of, which is why short.zif gets a log
    // line. With false it only looks up.
    EXPECT_EQ(g_textureManager->Find("short", true), nullptr);
    EXPECT_EQ(g_textureManager->Load("", false), nullptr);
    EXPECT_EQ(g_textureManager->GetTextureCount(), 0u);
    const std::vector<LogCapture::Line> lines = log.Lines();
    // Four failed requests give two lines, because the missing name and the empty name are silent.
    // The assertion also guards the indexing below.
    ASSERT_EQ(lines.size(), 2u) << log.Text();
    EXPECT_EQ(lines[0].text,
              "textures: broken.png: not a readable picture of its format; treated as missing");
    EXPECT_EQ(lines[1].text,
              "textures: short.zif: not a readable picture of its format; treated as missing");
}

TEST_F(TextureManagerTest, MipmappedPicturesArePaddedToPowersOfTwo)
{
    Write("page.png", EncodePng(Solid(300, 200, 255, 255, 255)));
    Mount();
    EXPECT_EQ(TextureSize(300, false), 300);
    // With mipmaps 300 rounds up to 512, and the height of 200 below becomes 256; without them the
    // size stands.
    EXPECT_EQ(TextureSize(300, true), 512);

    Texture* page = g_textureManager->Load("page", true);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->m_flags & kTextureMipmapped, 0);
    EXPECT_EQ(page->m_imageWidth, 300);
    EXPECT_EQ(page->m_imageHeight, 200);
    EXPECT_EQ(page->m_textureWidth, 512);
    EXPECT_EQ(page->m_textureHeight, 256);
    EXPECT_EQ(DeviceTexel(*page, 299, 199), (Bgra{255, 255, 255, 255}));
    // Column 300 and row 200 are the first texels outside the picture, so these two checks catch
    // padding that is not cleared or a picture that is stretched.
    EXPECT_EQ(DeviceTexel(*page, 300, 0), (Bgra{0, 0, 0, 0}));
    EXPECT_EQ(DeviceTexel(*page, 0, 200), (Bgra{0, 0, 0, 0}));
}

TEST_F(TextureManagerTest, FlaggedTexturesAreReleasedAndReloadIntoTheSameRecord)
{
    const RgbaImage picture = Gradient(6, 4);
    Write("early.png", EncodePng(picture));
    Write("late.png", EncodePng(picture));
    Mount();
    Texture* early = g_textureManager->Load("early", false);
    // Flagging affects later loads only: early was loaded before this call and survives
    // UnloadFlagged, late is released by it.
    g_textureManager->StartUnloadFlagging();
    Texture* late = g_textureManager->Load("late", false);
    ASSERT_NE(early, nullptr);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(early->m_flags & kTextureUnloadOnLeave, 0);
    EXPECT_NE(late->m_flags & kTextureUnloadOnLeave, 0);

    g_textureManager->UnloadFlagged();
    EXPECT_NE(early->m_deviceTexture, 0u);
    EXPECT_EQ(early->m_flags & kTextureReleased, 0);
    EXPECT_EQ(late->m_deviceTexture, 0u);
    EXPECT_NE(late->m_flags & kTextureReleased, 0);
    // Release gives up the device texture but keeps the picture's size in the record.
    EXPECT_EQ(late->m_imageWidth, 6);

    EXPECT_EQ(g_textureManager->Load("late", false), late);
    EXPECT_EQ(late->m_flags & kTextureReleased, 0);
    // The reloaded texture carries the unload flag again, so it remains subject to the next
    // UnloadFlagged.
    EXPECT_NE(late->m_flags & kTextureUnloadOnLeave, 0);
    ExpectDevicePicture(*late, picture);
    EXPECT_EQ(g_textureManager->GetTextureCount(), 2u);

    // ReleaseAll pays no attention to the unload flag, so early goes as well.
    g_textureManager->ReleaseAll();
    EXPECT_EQ(early->m_deviceTexture, 0u);
    EXPECT_NE(early->m_flags & kTextureReleased, 0);
}

TEST_F(TextureManagerTest, BindingAReleasedTextureReloadsItForTheSameFrame)
{
    Write("red.png", EncodePng(Solid(4, 4, 255, 0, 0)));
    Mount();
    g_textureManager->StartUnloadFlagging();
    Texture* red = g_textureManager->Load("red", false);
    ASSERT_NE(red, nullptr);
    g_textureManager->UnloadFlagged();
    ASSERT_EQ(red->m_deviceTexture, 0u);

    g_renderer->BeginScene();
    g_renderer->Clear(0xFF000000u);
    // The bind itself has to restore the texture, since nothing calls Load or Reload after the
    // release.
    g_renderer->BindTexture(red, 0);
    EXPECT_NE(red->m_deviceTexture, 0u);
    EXPECT_EQ(red->m_flags & kTextureReleased, 0);
    // The quad reaches 2000 units each way from the origin, far past the window's edges, so the
    // sampled pixel is covered wherever it lies in the frame.
    g_renderer->DrawQuad({-2000.0f, 2000.0f, 2000.0f, -2000.0f}, {0.0f, 0.0f, 1.0f, 1.0f},
                         0xFFFFFFFFu);
    g_renderer->Flush();
    const std::vector<uint32_t> frame = ReadGlFrame();
    ASSERT_FALSE(frame.empty());
    // Opaque red as 0xAARRGGBB. The clear colour 0xFF000000 here would mean that the quad left no
    // mark.
    EXPECT_EQ(frame[frame.size() / 2], 0xFFFF0000u);
    g_renderer->EndScene();
}

TEST_F(TextureManagerTest, AFailedReloadStaysReleasedAndIsRetried)
{
    const RgbaImage picture = Gradient(3, 3);
    Write("gone.png", EncodePng(picture));
    Mount();
    g_textureManager->StartUnloadFlagging();
    Texture* texture = g_textureManager->Load("gone", false);
    ASSERT_NE(texture, nullptr);
    g_textureManager->UnloadFlagged();
    // Removed after the load and release, so a record exists but its reload has nothing to read.
    Remove("gone.png");

    g_textureManager->Reload(texture);
    EXPECT_NE(texture->m_flags & kTextureReleased, 0);
    EXPECT_EQ(texture->m_deviceTexture, 0u);
    // A failed reload keeps the record under its name, so pointers to it stay valid and a later
    // load can fill it.
    EXPECT_EQ(g_textureManager->Find("gone", false), texture);

    // The folder is not mounted again; the restored file is found through the existing mount.
    Write("gone.png", EncodePng(picture));
    EXPECT_EQ(g_textureManager->Load("gone", false), texture);
    EXPECT_EQ(texture->m_flags & kTextureReleased, 0);
    ExpectDevicePicture(*texture, picture);
}

TEST_F(TextureManagerTest, DoubleSizeContentReportsHalfSizesAfterEveryReload)
{
    Write("big.zif", EncodeZif(Solid(2048, 2048, 1, 2, 3), {}));
    Mount();
    // Set before the first load, because the mode decides which sizes that load reports.
    g_textureManager->SetResolutionMode(kResolutionDoubleSize);
    g_textureManager->StartUnloadFlagging();
    Texture* big = g_textureManager->Load("big", false);
    ASSERT_NE(big, nullptr);
    // 2048 must be reported as 1024 each time. Halving the record's old size again would give 512,
    // and a reload that skipped the halving would give 2048.
    const auto expectHalf = [big](const char* when) {
        EXPECT_EQ(big->m_imageWidth, 1024) << when;
        EXPECT_EQ(big->m_imageHeight, 1024) << when;
        EXPECT_EQ(big->m_textureWidth, 1024) << when;
        EXPECT_EQ(big->m_textureHeight, 1024) << when;
        EXPECT_NE(big->m_deviceTexture, 0u) << when;
    };
    expectHalf("first load");

    g_textureManager->UnloadFlagged();
    EXPECT_EQ(g_textureManager->Load("big", false), big);
    expectHalf("reload");

    g_textureManager->UnloadFlagged();
    g_textureManager->BackgroundLoad("big");
    // Completes the background load before the record is looked up and its sizes are checked.
    g_textureManager->FinishBackgroundLoad();
    EXPECT_EQ(g_textureManager->Find("big", false), big);
    expectHalf("background load into the released record");
}

TEST_F(TextureManagerTest, CreateFromPixelsSwapsReplacesAndCleansUp)
{
    Mount();
    const RgbaImage picture = Gradient(4, 4);
    // The picture stores R, G, B, A and the device is compared as B, G, R, A, so a match shows
    // that creation swaps red and blue. The blue picture below goes in as 0, 0, 255, 255 and comes
    // back as 255, 0, 0, 255.
    Texture* first = g_textureManager->CreateFromPixels("fx", 4, 4, kPixelFormatArgb,
                                                        kTextureHasAlpha, picture.pixels.data());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_flags, kTextureHasAlpha);
    ExpectDevicePicture(*first, picture);

    const RgbaImage second = Solid(2, 2, 0, 0, 255);
    // Creating under a taken name replaces the texture and leaves one record. The pointer in first
    // is not used after this call.
    Texture* replaced = g_textureManager->CreateFromPixels("fx", 2, 2, kPixelFormatArgb,
                                                           kTextureHasAlpha, second.pixels.data());
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->m_textureWidth, 2);
    ExpectDevicePicture(*replaced, second);
    EXPECT_EQ(g_textureManager->GetTextureCount(), 1u);

    // A zero width is refused, and no record is left under the name.
    EXPECT_EQ(g_textureManager->CreateFromPixels("bad", 0, 4, kPixelFormatArgb, 0, nullptr),
              nullptr);
    EXPECT_EQ(g_textureManager->Find("bad", false), nullptr);

    g_textureManager->DeleteTexture(replaced);
    EXPECT_EQ(g_textureManager->GetTextureCount(), 0u);
}

} // namespace
