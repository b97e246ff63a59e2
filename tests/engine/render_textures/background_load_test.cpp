/*
 * Checks the two steps of a background load: BackgroundLoad decodes on a worker thread and leaves
 * the result pending, and FinishBackgroundLoad on the main thread turns it into a texture. At most
 * one decode is pending, and a newer one replaces it. Texture counts, record pointers and device
 * handles show whether a take-over inserted a record, refilled a released one or left a live one
 * alone.
 */
#include "engine/render/texture_manager.h"

#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/engine/render_textures/texture_manager_fixture.h"
#include "tools/imagelib/png_writer.h"

namespace {

// Runs the decode on its own thread, as the loader thread does.
void LoadInBackground(const std::string& name)
{
    // Capturing the name by reference is sound because join keeps this function, and so the name,
    // alive until the worker ends. Joining also means the decode is complete when the helper
    // returns.
    std::thread worker([&name] { g_textureManager->BackgroundLoad(name); });
    worker.join();
}

TEST_F(TextureManagerTest, BackgroundDecodeIsTakenOverOnTheMainThread)
{
    const RgbaImage picture = Gradient(8, 8);
    Write("next.png", EncodePng(picture));
    Mount();
    // With flagging on, a texture made at take-over carries kTextureUnloadOnLeave just as a
    // directly loaded one would, which the exact flag comparison below relies on.
    g_textureManager->StartUnloadFlagging();

    LoadInBackground("next");
    EXPECT_EQ(g_textureManager->GetTextureCount(), 0u); // the worker never inserts

    g_textureManager->FinishBackgroundLoad();
    Texture* texture = g_textureManager->Find("next", false);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->m_flags, kTextureHasAlpha | kTextureUnloadOnLeave);
    // The decoded pixels are dropped from memory once the device texture holds them.
    EXPECT_TRUE(texture->m_pendingPixels.empty());
    ExpectDevicePicture(*texture, picture);
    EXPECT_EQ(g_textureManager->Load("next", false), texture);
}

TEST_F(TextureManagerTest, BackgroundDecodeOfALoadedOrMissingNameLeavesNothing)
{
    Write("here.png", EncodePng(Gradient(4, 4)));
    Mount();
    Texture* here = g_textureManager->Load("here", false);
    ASSERT_NE(here, nullptr);
    // The handle is kept so that a needless second upload would show as a changed value.
    const DeviceTexture handle = here->m_deviceTexture;

    LoadInBackground("here");
    g_textureManager->FinishBackgroundLoad();
    EXPECT_EQ(here->m_deviceTexture, handle);

    // Missing and empty names leave nothing pending, and FinishBackgroundLoad must accept that;
    // the one counted texture is "here".
    LoadInBackground("missing");
    g_textureManager->FinishBackgroundLoad();
    LoadInBackground("");
    g_textureManager->FinishBackgroundLoad();
    EXPECT_EQ(g_textureManager->GetTextureCount(), 1u);
}

TEST_F(TextureManagerTest, ADecodeNotTakenOverGivesWayToTheNextAndIsFreedOnce)
{
    Write("first.png", EncodePng(Gradient(4, 4)));
    const RgbaImage second = Solid(2, 2, 0, 0, 255);
    Write("second.png", EncodePng(second));
    Mount();

    LoadInBackground("first");
    // This replaces the pending decode of "first", which therefore never becomes a texture.
    LoadInBackground("second");
    g_textureManager->FinishBackgroundLoad();
    EXPECT_EQ(g_textureManager->Find("first", false), nullptr);
    Texture* taken = g_textureManager->Find("second", false);
    ASSERT_NE(taken, nullptr);
    ExpectDevicePicture(*taken, second);
    g_textureManager->FinishBackgroundLoad();
    EXPECT_EQ(g_textureManager->GetTextureCount(), 1u) << "nothing was left pending";

    // Left pending for the manager to free when it goes.
    LoadInBackground("first");
}

TEST_F(TextureManagerTest, BackgroundDecodeFillsAReleasedRecordButNotALiveOne)
{
    const RgbaImage picture = Gradient(4, 4);
    Write("shared.png", EncodePng(picture));
    Write("racing.png", EncodePng(picture));
    Mount();
    g_textureManager->StartUnloadFlagging();
    Texture* shared = g_textureManager->Load("shared", false);
    ASSERT_NE(shared, nullptr);
    // The device texture goes but the record stays, so the decode must fill that record rather
    // than add a second one of the same name.
    g_textureManager->UnloadFlagged();

    LoadInBackground("shared");
    g_textureManager->FinishBackgroundLoad();
    EXPECT_EQ(g_textureManager->Find("shared", false), shared);
    EXPECT_EQ(shared->m_flags & kTextureReleased, 0);
    ExpectDevicePicture(*shared, picture);

    // The main thread loads the name while the decode waits for take-over.
    LoadInBackground("racing");
    // This load wins: the later take-over must discard its decode and keep the handle already in
    // use.
    Texture* racing = g_textureManager->Load("racing", false);
    ASSERT_NE(racing, nullptr);
    const DeviceTexture handle = racing->m_deviceTexture;
    g_textureManager->FinishBackgroundLoad();
    EXPECT_EQ(g_textureManager->Find("racing", false), racing);
    EXPECT_EQ(racing->m_deviceTexture, handle);
    EXPECT_EQ(g_textureManager->GetTextureCount(), 2u);
}

// The worker is joined only after the drawing rounds, so its decode of the large picture can
// overlap loads, draws and unloads on the main thread. The sizes from 8 x 8 to 13 x 8 keep the
// small pictures distinct.
TEST_F(TextureManagerTest, MainThreadLoadsAndDrawsWhileTheWorkerDecodes)
{
    Write("wide.png", EncodePng(PositionPicture(1280, 768)));
    constexpr int kOthers = 6;
    for (int i = 0; i < kOthers; ++i)
        Write("small" + std::to_string(i) + ".png", EncodePng(Gradient(8 + i, 8)));
    Mount();
    g_textureManager->StartUnloadFlagging();

    std::thread worker([] { g_textureManager->BackgroundLoad("wide"); });
    std::vector<Texture*> others;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < kOthers; ++i) {
            Texture* texture = g_textureManager->Load("small" + std::to_string(i), false);
            ASSERT_NE(texture, nullptr);
            g_renderer->BindTexture(texture, 0);
            g_renderer->DrawQuad({-10.0f, 10.0f, 10.0f, -10.0f}, {0.0f, 0.0f, 1.0f, 1.0f},
                                 0xFFFFFFFFu);
            if (round == 0)
                others.push_back(texture);
            EXPECT_EQ(others[i], texture);
        }
        // The quads are flushed before UnloadFlagged removes the device textures they use. The
        // next round then reloads each small picture into its old record, which the pointer
        // comparison checks.
        g_renderer->Flush();
        g_textureManager->UnloadFlagged();
    }
    // The worker has finished here, yet "wide" is not found, since only the take-over inserts it.
    worker.join();
    EXPECT_EQ(g_textureManager->Find("wide", false), nullptr);

    g_textureManager->FinishBackgroundLoad();
    Texture* wide = g_textureManager->Find("wide", false);
    ASSERT_NE(wide, nullptr);
    EXPECT_NE(wide->m_flags & kTextureComposite, 0);
    EXPECT_EQ(wide->m_textureWidth, 1024);
    // In the rearranged square, column 767 of row 0 holds source column 1152, row 0.
    EXPECT_EQ(TexelAt(ReadGlTexture(*wide), 1024, 767, 0), Position(1152, 0));
    for (Texture* other : others)
        EXPECT_NE(other, wide);
    // Released records still count: the six small ones, unloaded at the end of the last round,
    // plus "wide" make 7.
    EXPECT_EQ(g_textureManager->GetTextureCount(), static_cast<size_t>(kOthers) + 1);
}

} // namespace
