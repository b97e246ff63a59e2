/*
 * Checks how the renderer gathers quads into batches and filters state calls, with a device that
 * records what reaches it. Drawing calls add vertices to the current batch, which goes to the
 * device when it is full, when a state really changes, or on Flush and EndScene. The device keeps
 * the order of calls as text in log, and the vertices and indices of each draw in draws; the tests
 * compare both. An entry such as DrawIndexed 4 6 means four vertices and six indices.
 */
#include "engine/render/renderer.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/recording_render_device.h"

namespace {

using Log = std::vector<std::string>;

const Rect kUnitUV{0.0f, 0.0f, 1.0f, 1.0f};

// A renderer in mode 3 on a recording device, initialised, log cleared.
class RendererBatchingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        renderer = std::make_unique<Renderer>(RecordingRenderDevice::Make(device));
        renderer->SetAspectMode(kAspect16x9);
        ASSERT_TRUE(renderer->Init(false, false));
        device->log.clear();
        device->draws.clear();
    }

    // A quad costs four vertices and six indices, so n queued quads appear in the log as one
    // DrawIndexed 4n 6n, as long as they fit in a batch.
    void DrawQuads(int n)
    {
        for (int i = 0; i < n; ++i)
            renderer->DrawQuad({0.0f, 0.0f, 1.0f, 1.0f}, kUnitUV, 0xFFFFFFFFu);
    }

    RecordingRenderDevice* device = nullptr; // owned by the renderer
    std::unique_ptr<Renderer> renderer;
};

} // namespace

TEST_F(RendererBatchingTest, FullBatchIsDrawnAtItsLastQuad)
{
    // The batch goes out as soon as its last place is taken, so EndScene then finds nothing to
    // draw and the count stays at 1.
    DrawQuads(kBatchQuads);
    EXPECT_EQ(device->Count("DrawIndexed"), 1);
    renderer->EndScene();
    EXPECT_EQ(device->Count("DrawIndexed"), 1);
    ASSERT_EQ(device->draws.size(), 1u);
    const auto& indices = device->draws[0].indices;
    ASSERT_EQ(indices.size(), static_cast<size_t>(kBatchIndices));
    // Each quad makes two triangles, corners 0, 2, 3 and 0, 1, 2, offset by four times its number.
    // The last of 512 quads starts at 4 x 511 = 2044.
    EXPECT_EQ(std::vector<uint16_t>(indices.begin(), indices.begin() + 6),
              (std::vector<uint16_t>{0, 2, 3, 0, 1, 2}));
    EXPECT_EQ(std::vector<uint16_t>(indices.end() - 6, indices.end()),
              (std::vector<uint16_t>{2044, 2046, 2047, 2044, 2045, 2046}));

    // One quad too many: the full batch is the second draw, and the single quad left over is the
    // third, sent by EndScene ahead of its own log entry.
    DrawQuads(kBatchQuads + 1);
    renderer->EndScene();
    EXPECT_EQ(device->Count("DrawIndexed"), 3);
    EXPECT_EQ(device->log.back(), "EndScene");
    EXPECT_EQ(device->draws.back().vertices.size(), 4u);
}

TEST_F(RendererBatchingTest, CountersAddQuadsAndDirectVerticesAndClearAtPresentKeepingTheCalls)
{
    DrawQuads(10);
    // A five-glyph text written straight into the batch.
    QuadVertex* vertices = renderer->GetBatchVertices();
    ASSERT_NE(vertices, nullptr);
    for (int i = 0; i < 20; ++i)
        vertices[i].x = static_cast<float>(i);
    // The ten queued quads leave as their own draw before the direct one. Triangles are indices
    // over three: 60 / 3 + 30 / 3 = 30, from two draw calls.
    renderer->DrawVertices(20, 30, kPrimitiveTriangleList);
    renderer->EndScene();
    EXPECT_EQ(renderer->GetTriangleCount(), 30);
    EXPECT_EQ(renderer->GetDrawCallCount(), 2);
    EXPECT_EQ(device->log, (Log{"DrawIndexed 40 60", "DrawIndexed 20 30", "EndScene"}));
    EXPECT_EQ(device->draws[1].vertices[19].x, 19.0f);
    renderer->Present();
    EXPECT_EQ(renderer->GetTriangleCount(), 0);
    EXPECT_EQ(renderer->GetDrawCallCount(), 0);
    EXPECT_EQ(renderer->GetPresentedDrawCallCount(), 2);
}

TEST_F(RendererBatchingTest, DirectVertexCountsAreClampedToTheBatch)
{
    // Counts that are too large are cut to 2048 vertices and 3072 indices, which makes 1024
    // triangles; a negative vertex count draws nothing and leaves no log entry.
    renderer->DrawVertices(5000, 9000, kPrimitiveTriangleList);
    renderer->DrawVertices(-3, 12, kPrimitiveTriangleList);
    EXPECT_EQ(device->log, Log{"DrawIndexed 2048 3072"});
    EXPECT_EQ(renderer->GetTriangleCount(), 1024);
}

// Corners written elsewhere (text) join the quads queued before and after
// them, spill into the next batch when it fills and keep whole quads only.
TEST_F(RendererBatchingTest, QueuedVerticesJoinTheBatch)
{
    std::vector<QuadVertex> corners(kBatchVertices + 6);
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i].x = static_cast<float>(i);
    DrawQuads(1);
    renderer->QueueVertices(corners.data(), 8);
    DrawQuads(1);
    renderer->Flush();
    ASSERT_EQ(device->draws.size(), 1u);
    ASSERT_EQ(device->draws[0].vertices.size(), 16u);
    EXPECT_EQ(device->draws[0].vertices[4].x, 0.0f);
    EXPECT_EQ(device->draws[0].vertices[11].x, 7.0f);
    EXPECT_EQ(device->draws[0].vertices[12].x, 0.0f);

    device->draws.clear();
    DrawQuads(1);
    // There are 2054 corners. The quad already queued leaves room for 2044 of them, so the first
    // draw ends with corner 2043. The ten left hold two whole quads, which end with corner 2051;
    // the last two corners are dropped. The null pointer that follows adds nothing.
    renderer->QueueVertices(corners.data(), static_cast<int>(corners.size()));
    renderer->QueueVertices(nullptr, 8);
    renderer->Flush();
    ASSERT_EQ(device->draws.size(), 2u);
    EXPECT_EQ(device->draws[0].vertices.size(), static_cast<size_t>(kBatchVertices));
    EXPECT_EQ(device->draws[0].vertices.back().x, static_cast<float>(kBatchVertices - 5));
    ASSERT_EQ(device->draws[1].vertices.size(), 8u);
    EXPECT_EQ(device->draws[1].vertices.back().x, static_cast<float>(kBatchVertices + 3));
}

TEST_F(RendererBatchingTest, QuadCornersAndUVs)
{
    const Rect rect{-10.0f, 20.0f, 30.0f, -40.0f};
    const Rect uv{0.1f, 0.2f, 0.3f, 0.4f};
    renderer->DrawQuad(rect, uv, 0xFF102030u);
    renderer->DrawQuadRotatedUV(rect, uv, 0xFF102030u);
    renderer->DrawGradientQuad(rect, 0xFF000001u, 0xFF000002u);
    renderer->Flush();
    ASSERT_EQ(device->draws.size(), 1u);
    const auto& v = device->draws[0].vertices;
    // Corners run clockwise from the top left; a Rect is left, top, right, bottom with y up. The
    // rotated variant keeps the positions and turns the picture, with V running along the top edge
    // and U down the side.
    const float x[4] = {-10, 30, 30, -10};
    const float y[4] = {20, 20, -40, -40};
    const float quadU[4] = {0.1f, 0.3f, 0.3f, 0.1f};
    const float quadV[4] = {0.2f, 0.2f, 0.4f, 0.4f};
    const float rotatedU[4] = {0.1f, 0.1f, 0.3f, 0.3f};
    const float rotatedV[4] = {0.2f, 0.4f, 0.4f, 0.2f};
    for (int i = 0; i < 4; ++i) {
        for (int q = 0; q < 3; ++q) {
            EXPECT_EQ(v[4 * q + i].x, x[i]);
            EXPECT_EQ(v[4 * q + i].y, y[i]);
        }
        EXPECT_EQ(v[i].u, quadU[i]);
        EXPECT_EQ(v[i].v, quadV[i]);
        EXPECT_EQ(v[4 + i].u, rotatedU[i]);
        EXPECT_EQ(v[4 + i].v, rotatedV[i]);
        EXPECT_EQ(v[8 + i].colour, i < 2 ? 0xFF000001u : 0xFF000002u);
    }
}

TEST_F(RendererBatchingTest, TopLeftQuadsKeepTheirFirstEdgeOnTop)
{
    // Positions are converted when the quad is queued, so quads of two modes can share one batch.
    // In the first mode x 10 becomes 10 - 512 = -502 and y 20 becomes 384 - 20 = 364.
    renderer->SetAspectMode(kAspect4x3);
    renderer->DrawQuadFromTopLeft({10.0f, 20.0f, 110.0f, 70.0f}, kUnitUV, 0xFFFFFFFFu);
    renderer->SetAspectMode(kAspect16x10);
    renderer->DrawQuadFromTopLeft({0.0f, 0.0f, 1280.0f, 768.0f}, kUnitUV, 0xFFFFFFFFu);
    renderer->Flush();
    const auto& v = device->draws[0].vertices;
    EXPECT_EQ(v[0].x, -502.0f);
    EXPECT_EQ(v[0].y, 364.0f);
    EXPECT_EQ(v[2].x, -402.0f);
    EXPECT_EQ(v[2].y, 314.0f);
    EXPECT_EQ(v[0].v, 0.0f);
    // Mode 4: the usable 768 rows, not the whole 800.
    EXPECT_EQ(v[4].x, -640.0f);
    EXPECT_EQ(v[4].y, 384.0f);
    EXPECT_EQ(v[6].x, 640.0f);
    EXPECT_EQ(v[6].y, -384.0f);
    EXPECT_EQ(renderer->GetHalfHeight(false), 384.0f);
    EXPECT_EQ(renderer->GetHalfHeight(true), 400.0f);
}

TEST_F(RendererBatchingTest, UnchangedStatesReachNoDevice)
{
    Texture texture;
    renderer->BindTexture(&texture, 0);
    renderer->SetSamplerFlags(kSamplerWrap);
    renderer->EnableState(kStateScissor);
    device->log.clear();
    // This quad stays queued through the calls below, so even a needless flush would show up in
    // the log as a draw.
    DrawQuads(1);
    renderer->SetBlendMode(kBlendAlpha);
    renderer->EnableState(kStateAlphaBlend);
    renderer->DisableState(kStateCulling);
    renderer->EnableState(kStateScissor);
    // Linear is already on and flags add up, so asking for it doesn't drop wrap, which is why the
    // next call changes nothing either.
    renderer->SetSamplerFlags(kSamplerLinear);
    renderer->SetSamplerFlags(kSamplerWrap);
    renderer->BindTexture(&texture, 0);
    // A count is not itself a valid state or stage; such calls are ignored without a flush.
    renderer->EnableState(kRenderStateCount);
    renderer->BindTexture(&texture, kTextureStageCount);
    EXPECT_TRUE(device->log.empty()) << device->log.front();
}

TEST_F(RendererBatchingTest, RealChangesFlushFirst)
{
    Texture texture;
    Matrix4 identity = Matrix4::Identity();
    // The order of the table matters, since each entry starts from the states the earlier ones
    // left: binding null is a change only because the entry before it bound the texture. Two quads
    // before and one after show that old quads are drawn under the old state and new ones under
    // the new.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"SetBlendMode 1", [&] { renderer->SetBlendMode(kBlendAdditiveAlpha); }},
        {"EnableState 5", [&] { renderer->EnableState(kStateCulling); }},
        {"DisableState 3", [&] { renderer->DisableState(kStateAlphaBlend); }},
        {"EnableState 4", [&] { renderer->EnableState(kStateAlphaTest); }},
        {"SetSamplerFlags 3", [&] { renderer->SetSamplerFlags(kSamplerWrap); }},
        {"ClearSamplerFlags 4", [&] { renderer->ClearSamplerFlags(kSamplerLinear); }},
        {"SetTexture  0", [&] { renderer->BindTexture(&texture, 0); }},
        {"SetTexture null 0", [&] { renderer->BindTexture(nullptr, 0); }},
        {"SetWorldTransform", [&] { renderer->SetWorldTransform(identity); }},
        {"SetScissor 0 0 1280 720", [&] { renderer->SetScissorRect(0, 0, 1280, 720); }},
    };
    for (const auto& [entry, change] : changes) {
        device->log.clear();
        DrawQuads(2);
        change();
        DrawQuads(1);
        renderer->Flush();
        EXPECT_EQ(device->log, (Log{"DrawIndexed 8 12", entry, "DrawIndexed 4 6"})) << entry;
    }
}

TEST_F(RendererBatchingTest, ResetSendsEveryStateAgain)
{
    Texture texture;
    renderer->BindTexture(&texture, 0);
    renderer->ResetDeviceState();
    const Log expected = {
        "SetFixedStates",   "SetTexture null 0",      "DisableState 0",
        "DisableState 1",   "DisableState 2",         "EnableState 3",
        "DisableState 5",   "SetSamplerFlags 4",      "SetViewport 0 0 1280 720",
        "SetViewTransform", "SetProjectionTransform", "SetWorldTransform",
        "SetBlendMode 0",   "SetTexture  0",          "EnableState 4",
        "DisableState 6",
    };
    // The reset has dropped the binding, so the same texture is sent again. Scissor was not turned
    // on in this test, yet turning it off also reaches the device: after a reset its state counts
    // as unknown.
    renderer->BindTexture(&texture, 0);
    renderer->EnableState(kStateAlphaTest);
    renderer->DisableState(kStateScissor);
    // The first log entry is the bind made before the reset, so it is skipped.
    EXPECT_EQ(Log(device->log.begin() + 1, device->log.end()), expected);
}

TEST_F(RendererBatchingTest, FullScreenSwitchResetsAtPresentAndAgainAtTheNextEndScene)
{
    renderer->SetFullScreen(false);
    EXPECT_TRUE(device->log.empty());
    renderer->SetFullScreen(true);
    renderer->Present();
    EXPECT_EQ(device->Count("WindowStyle full"), 1);
    EXPECT_EQ(device->Count("SetFixedStates"), 1);
    EXPECT_EQ(device->Count("SetViewport 0 0 1920 1080"), 1);
    // One more reset follows at the first EndScene after the switch; the second scene and its
    // Present leave the count at 2.
    renderer->BeginScene();
    renderer->EndScene();
    EXPECT_EQ(device->Count("SetFixedStates"), 2);
    renderer->BeginScene();
    renderer->EndScene();
    renderer->Present();
    EXPECT_EQ(device->Count("SetFixedStates"), 2);
}

TEST(Renderer, StartsFullScreenWhenTold)
{
    for (const bool fullScreen : {false, true}) {
        RecordingRenderDevice* device = nullptr;
        Renderer renderer(RecordingRenderDevice::Make(device));
        ASSERT_TRUE(renderer.Init(fullScreen, false));
        EXPECT_EQ(renderer.IsFullScreen(), fullScreen);
        EXPECT_EQ(device->Count("WindowStyle full"), fullScreen ? 1 : 0);
        device->log.clear();
        renderer.SetFullScreen(fullScreen);
        renderer.Present();
        EXPECT_EQ(device->Count("WindowStyle full") + device->Count("WindowStyle windowed"), 0)
            << "already as asked: no switch";
    }
}

TEST_F(RendererBatchingTest, SceneStartsWithoutTheScissorLeftOnByTheLastFrame)
{
    renderer->EnableState(kStateScissor);
    DrawQuads(1);
    renderer->EndScene();
    device->log.clear();
    // BeginScene turns scissor off itself, so a rectangle from the last frame can't cut into the
    // new one.
    renderer->BeginScene();
    DrawQuads(1);
    renderer->Flush();
    EXPECT_EQ(device->Count("DisableState 6"), 1);
    EXPECT_EQ(device->log.back(), "DrawIndexed 4 6");
}

TEST_F(RendererBatchingTest, DefaultViewUsesTheDevicePixelOffset)
{
    renderer->SetDefaultTransforms();
    EXPECT_EQ(device->view.At(3, 0), 0.0f);
    EXPECT_EQ(device->view.At(3, 1), 0.0f);
    EXPECT_EQ(device->view.At(3, 2), 150.0f);
}

TEST_F(RendererBatchingTest, ScreenFrameOnlyInTheTallestMode)
{
    renderer->DrawScreenFrame();
    renderer->Flush();
    EXPECT_TRUE(device->log.empty());

    // Without the frame sprite: six untextured tiles, 800 x 16, three a row.
    Texture texture;
    renderer->BindTexture(&texture, 0);
    device->log.clear();
    renderer->SetAspectMode(kAspect16x10);
    renderer->DrawScreenFrame();
    renderer->Flush();
    EXPECT_EQ(device->log, (Log{"SetTexture null 0", "DrawIndexed 24 36"}));
    const auto& v = device->draws.back().vertices;
    // The first tile lies in the top band (400 to 384), the second in the bottom one (-384 to
    // -400). The columns start at -1040, -240 and 560, so the last tile ends at 560 + 800 = 1360.
    EXPECT_EQ(v[0].x, -1040.0f);
    EXPECT_EQ(v[0].y, 400.0f);
    EXPECT_EQ(v[2].y, 384.0f);
    EXPECT_EQ(v[4].y, -384.0f);
    EXPECT_EQ(v[6].y, -400.0f);
    EXPECT_EQ(v[22].x, 1360.0f);
}

TEST(Renderer, AspectModeFromTheDeviceDesktopAndGlobalPointers)
{
    RecordingRenderDevice* device = nullptr;
    CreateRenderer(RecordingRenderDevice::Make(device, {1680, 1050}));
    ASSERT_NE(g_renderer, nullptr);
    Renderer* first = g_renderer;
    CreateRenderer();
    EXPECT_EQ(g_renderer, first);
    EXPECT_EQ(g_renderer->GetDevice(), device);
    // 1680 / 1050 = 1.6, which is 16:10.
    EXPECT_EQ(g_renderer->ChooseAspectMode(), kAspect16x10);
    int width = 0;
    int height = 0;
    g_renderer->GetDesktopSize(width, height);
    EXPECT_EQ(width, 1680);
    EXPECT_EQ(height, 1050);
    // Deleting the renderer clears both global pointers, so nothing has to be reset by hand.
    delete g_renderer;
    EXPECT_EQ(g_renderer, nullptr);
    EXPECT_EQ(g_renderDevice, nullptr);
}
