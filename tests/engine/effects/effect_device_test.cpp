/*
 * Checks how the effect code's buffers, blend factors and pictures arrive at the renderer. The
 * drawing tests fill a buffer with numbered vertices, so the recorded draws show exactly which
 * quads were taken. The texture tests build effect files in memory and follow their frames into
 * the texture manager. All but the blend test use the recording fixture, whose device keeps each
 * draw and call for inspection.
 */
#include "engine/effects/pyro_binding_graphics.h"

#include "engine/effects/pyro_file.h"
#include "engine/effects/pyro_semantics.h"
#include "tests/engine/effects/effect_fixture.h"
#include "tests/engine/effects/test_frames.h"

namespace {

using EffectDeviceTest = RecordingEffectTest;

// A first-form buffer of n quads whose vertex i has x = i.
std::unique_ptr<IVertexBuffer> NumberedQuads(CGraphics& graphics, int quads)
{
    // Each quad takes four vertices, so quad q holds the x values 4q to 4q + 3; the expected
    // numbers in the drawing test follow from this.
    std::unique_ptr<IVertexBuffer> buffer =
        graphics.CreateVertexBuffer(quads * 4, sizeof(QuadVertex), 0);
    auto* vertices = reinterpret_cast<QuadVertex*>(buffer->GetData());
    for (int i = 0; i < quads * 4; ++i)
        vertices[i].x = static_cast<float>(i);
    return buffer;
}

} // namespace

TEST(EffectBlend, FactorPairsMapToRendererModes)
{
    // Different factor pairs may share a mode: 2, 3 and 5, 4 both give premultiplied blending, so
    // a mode cannot be turned back into its pair.
    EXPECT_EQ(BlendModeOfFactors(4, 5), kBlendAlpha);
    EXPECT_EQ(BlendModeOfFactors(4, 1), kBlendAdditiveAlpha);
    EXPECT_EQ(BlendModeOfFactors(1, 1), kBlendAdditive);
    EXPECT_EQ(BlendModeOfFactors(2, 3), kBlendPremultiplied);
    EXPECT_EQ(BlendModeOfFactors(5, 4), kBlendPremultiplied);
}

TEST_F(EffectDeviceTest, DrawsAtMost512QuadsWithinTheBuffer)
{
    std::unique_ptr<IVertexBuffer> buffer = NumberedQuads(graphics, 600);
    graphics.SetBlend(1, 1);
    // The buffer does hold 600 quads, so it is the limit per call that cuts this to 512. The draw
    // is expected on the device without a Flush here.
    graphics.DrawQuads(*buffer, 0, 600);
    ASSERT_EQ(device->draws.size(), 1u);
    EXPECT_EQ(device->draws[0].vertices.size(), 512u * 4);
    // Six indices a quad, for two triangles that share corners.
    EXPECT_EQ(device->draws[0].indices.size(), 512u * 6);
    EXPECT_EQ(device->Count("SetBlendMode 4"), 1);

    // Quads of one texture and blend join the batch: two calls, one draw.
    graphics.DrawQuads(*buffer, 3, 2);
    // The buffer ends at quad 599, so of the 100 asked for only 590 to 599 remain: vertices 2360
    // to 2399.
    graphics.DrawQuads(*buffer, 590, 100);
    g_renderer->Flush();
    ASSERT_EQ(device->draws.size(), 2u);
    const std::vector<QuadVertex>& joined = device->draws[1].vertices;
    ASSERT_EQ(joined.size(), (2u + 10u) * 4) << "the second clamped to the buffer's end";
    EXPECT_EQ(joined.front().x, 12.0f) << "from byte 3 x 4 x 24";
    EXPECT_EQ(joined[7].x, 19.0f);
    EXPECT_EQ(joined[8].x, 2360.0f);
    EXPECT_EQ(joined.back().x, 2399.0f);

    // Quad 600 is the first one past the end. The next buffer has a stride of 32 bytes instead of
    // the 24 of QuadVertex, so its contents cannot be read as quads.
    graphics.DrawQuads(*buffer, 600, 1);
    std::unique_ptr<IVertexBuffer> wide = graphics.CreateVertexBuffer(8, 32, 0);
    graphics.DrawQuads(*wide, 0, 1);
    g_renderer->Flush();
    EXPECT_EQ(device->draws.size(), 2u) << "past the end and a foreign stride draw nothing";
}

TEST_F(EffectDeviceTest, AdaptorWritesOnlyWithinTheBuffer)
{
    std::unique_ptr<IVertexBuffer2> buffer = graphics.CreateVertexBuffer2(4, sizeof(QuadVertex), 0);
    const std::vector<uint8_t> bytes(96, 7);
    // The arguments are data, offset and length, and 0 means success. The buffer is 4 x 24 = 96
    // bytes, so offset 1 runs over by one byte. SIZE_MAX + 2 wraps round to 1, which would slip
    // past a check that simply adds the two.
    EXPECT_EQ(buffer->Write(bytes.data(), 0, 96), 0);
    EXPECT_NE(buffer->Write(bytes.data(), 1, 96), 0);
    EXPECT_NE(buffer->Write(bytes.data(), SIZE_MAX, 2), 0);
    EXPECT_EQ(buffer->GetBuffer().GetData()[95], 7);
}

TEST_F(EffectDeviceTest, TexturesAreNamedInOrderAcrossFiles)
{
    PyroFileData data = EffectOf({LayerSpec{}});
    data.shapes.push_back(
        ShapeOf(1, {SolidPng(2, 2, 0xFF, 0, 0, 0xFF), SolidPng(2, 2, 0, 0xFF, 0, 0xFF)}));
    data.emitters[0].layers[0].shape = 0;
    // Both files share one library, and the numbering runs on between them: the first takes 0000
    // and 0001, the second 0002 and 0003.
    PyroFile first(library, data);
    PyroFile second(library, data);
    std::string error;
    ASSERT_TRUE(first.CreateTextures(error)) << error;
    ASSERT_TRUE(second.CreateTextures(error)) << error;
    EXPECT_NE(g_textureManager->Find("_pyroTex0000", false), nullptr);
    EXPECT_NE(g_textureManager->Find("_pyroTex0003", false), nullptr);
    EXPECT_EQ(g_textureManager->GetTextureCount(), 4u);
    ASSERT_EQ(device->textures.size(), 4u);
    // Red first: R, G, B, A handed over as the texture's pixels.
    const auto& red = device->textures[0].pixels[0];
    // The sum is 0xFF whether red is stored first or third, so the check does not depend on the
    // channel order of the texture.
    EXPECT_EQ(red[0] + red[1] + red[2], 0xFF);
    second.DestroyTextures();
    EXPECT_EQ(g_textureManager->Find("_pyroTex0002", false), nullptr);
    EXPECT_EQ(g_textureManager->GetTextureCount(), 2u);
}

TEST_F(EffectDeviceTest, UndecodableFrameDropsTheFilesTextures)
{
    PyroFileData data = EffectOf({LayerSpec{}});
    // The first frame decodes and the second does not, so a texture may already exist when the
    // failure comes. The count of 0 below shows that it is taken back.
    data.shapes.push_back(ShapeOf(1, {SolidPng(2, 2, 0xFF, 0, 0, 0xFF), {1, 2, 3, 4}}));
    data.emitters[0].layers[0].shape = 0;
    PyroFile file(library, data);
    std::string error;
    EXPECT_FALSE(file.CreateTextures(error));
    EXPECT_EQ(error, "Unable to load bitmap");
    EXPECT_EQ(g_textureManager->GetTextureCount(), 0u);
}
