/*
 * Draws small quads with the OpenGL render device into a 16 x 16 window and compares the pixels
 * read back. The fixture builds window, device, states and transforms for each test; tests then
 * pick blending, texture or sampler state, draw through DrawPixels and look at the result through
 * Pixel or ReadBack. Texture tests share the fixture's one Texture object.
 */
#include "engine/platform/render_device_gl.h"

#include <cstdlib>
#include <memory>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/window.h"

namespace {

constexpr int kSize = 16;
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr uint16_t kQuadIndices[6] = {0, 2, 3, 0, 1, 2};

// Whether two ARGB colours agree within one step per colour channel.
bool Near(uint32_t a, uint32_t b)
{
    // Stops before bit 24, so a difference in alpha goes unnoticed.
    for (int shift = 0; shift < 24; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFF);
        const int cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > 1)
            return false;
    }
    return true;
}

// The GL device on a 16 x 16 back buffer whose units are pixels, origin at
// the centre, y up.
class GlRenderDeviceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // The GL driver stays loaded (and SDL is not shut down) until the
        // process ends: unloading it leaves the driver's own start-up
        // allocations to the leak checker.
        ASSERT_EQ(SDL_GL_LoadLibrary(nullptr), 0) << SDL_GetError();
        // The window comes before the device, and the display settings before CreateDevice.
        ASSERT_TRUE(CreateMainWindow(kSize, kSize, false));
        device = std::make_unique<GlRenderDevice>();
        device->SetDisplaySettings({false, false, kSize, kSize});
        ASSERT_TRUE(device->CreateDevice());
        device->SetFixedStates();
        device->SetViewport(0, 0, kSize, kSize);
        Matrix4 projection;
        projection.SetOrthographic(kSize, kSize, 1.0f, 300.0f);
        device->SetProjectionTransform(projection);
        Matrix4 view = Matrix4::Identity();
        // Quads lie at z = 0; the shift by 150 puts them between the near plane at 1 and the far
        // plane at 300.
        view.Translate(0.0f, 0.0f, 150.0f);
        device->SetViewTransform(view);
        device->SetWorldTransform(Matrix4::Identity());
        device->EnableState(kStateAlphaBlend);
        // Copy mode makes a drawn quad replace what is there, so tests that do not care about
        // blending see the plain source colour.
        device->SetBlendMode(kBlendCopy);
        device->Clear(0xFF000000u);
    }

    void TearDown() override
    {
        // The device goes first, while the window it draws to still exists.
        device.reset();
        DestroyMainWindow();
    }

    // A quad over pixels [x, x + w) x [y, y + h) counted from the top left,
    // corners in the renderer's order (x1, y1 the top left). A negative w
    // mirrors it.
    void DrawPixels(int x, int y, int w, int h, uint32_t colour, float u1 = 0.0f, float u2 = 1.0f)
    {
        // Pixel 0 maps to -8 across and to +8 upwards, the top left corner of the centred view.
        const float x1 = static_cast<float>(x - kSize / 2);
        const float x2 = x1 + static_cast<float>(w);
        const float y1 = static_cast<float>(kSize / 2 - y);
        const float y2 = y1 - static_cast<float>(h);
        // The mirrored quad covers the same pixels as one of positive width, with left and right
        // corners swapped: x = 8 and w = -4 run from 4 back to 0 in view units, which is pixels 8
        // to 11.
        if (w < 0)
            DrawPixelsBetween(x1 - static_cast<float>(w), y1, x1, y2, colour, u1, u2);
        else
            DrawPixelsBetween(x1, y1, x2, y2, colour, u1, u2);
    }

    void DrawPixelsBetween(float x1, float y1, float x2, float y2, uint32_t colour, float u1,
                           float u2)
    {
        const QuadVertex corners[4] = {
            {x1, y1, 0.0f, colour, u1, 0.0f},
            {x2, y1, 0.0f, colour, u2, 0.0f},
            {x2, y2, 0.0f, colour, u2, 1.0f},
            {x1, y2, 0.0f, colour, u1, 1.0f},
        };
        device->DrawIndexed(kPrimitiveTriangleList, 4, corners, 6, kQuadIndices);
    }

    // A 2 x 1 texture of two texels.
    Texture& MakeTexture(int format, int flags, const std::vector<uint8_t>& texels)
    {
        // Each call refills the same object, so a texture made earlier in a test has to be
        // released before the next one is made.
        texture.m_flags = flags;
        texture.m_pixelFormat = format;
        texture.m_textureWidth = texture.m_imageWidth = 2;
        texture.m_textureHeight = texture.m_imageHeight = 1;
        EXPECT_NE(device->CreateTexture(texture, texels.data()), 0u);
        return texture;
    }

    uint32_t Pixel(int x, int y) const
    {
        // Row 0 of the read-back is the top row. Each call reads the whole buffer.
        return device->ReadBack()[static_cast<size_t>(y) * kSize + x];
    }

    std::unique_ptr<GlRenderDevice> device;
    Texture texture;
};

const std::vector<uint8_t> kRedGreen = {0, 0, 255, 255, 0, 255, 0, 255}; // B, G, R, A

} // namespace

TEST_F(GlRenderDeviceTest, BlendModesCombineSourceAndDestination)
{
    struct Case
    {
        int mode;
        uint32_t expected;
    };
    // 0x80FF0000 drawn over 0xFF0000FF.
    const Case cases[] = {
        {kBlendAlpha, 0xFF80007F},    {kBlendAdditiveAlpha, 0xFF8000FF},
        {kBlendMultiply, 0xFF000000}, {kBlendCopy, 0xFFFF0000},
        {kBlendAdditive, 0xFFFF00FF}, {kBlendPremultiplied, 0xFFFF007F},
    };
    // The source alpha 0x80 is about 0.502. Alpha blending gives red 255 * 0.502 = 0x80 and blue
    // 255 * 0.498 = 0x7F; additive alpha keeps the blue at 0xFF; premultiplied takes the red
    // unscaled and still dims the blue. Multiply meets a zero in each channel and ends black.
    for (const Case& c : cases) {
        // The previous mode's result would otherwise be the destination of the next.
        device->Clear(0xFF0000FFu);
        device->SetBlendMode(c.mode);
        DrawPixels(0, 0, kSize, kSize, 0x80FF0000u);
        EXPECT_TRUE(Near(Pixel(5, 5), c.expected))
            << "mode " << c.mode << std::hex << ": " << Pixel(5, 5);
    }
}

TEST_F(GlRenderDeviceTest, MultiplyScalesTheDestinationBySourceColour)
{
    device->Clear(0xFF80FF40u);
    device->SetBlendMode(kBlendMultiply);
    DrawPixels(0, 0, kSize, kSize, 0x20FF8000u);
    // Per channel: 0x80 * 1 stays 0x80, 0xFF * 0x80 / 0xFF is 0x80, and 0x40 * 0 is 0. The source
    // alpha of 0x20 plays no part.
    EXPECT_TRUE(Near(Pixel(3, 3), 0xFF808000u)) << std::hex << Pixel(3, 3);
}

TEST_F(GlRenderDeviceTest, UntexturedQuadsTakeTheVertexColour)
{
    // A texture is bound first so that its red or green would show if setting null left it in use.
    device->SetTexture(&MakeTexture(kPixelFormatNative, kTextureHasAlpha, kRedGreen), 0);
    device->SetTexture(nullptr, 0);
    DrawPixels(0, 0, kSize, kSize, 0xFF123456u);
    EXPECT_EQ(Pixel(8, 8), 0xFF123456u);
}

TEST_F(GlRenderDeviceTest, PixelFormatsUploadAsTheirChannels)
{
    struct Case
    {
        int format;
        int flags;
        std::vector<uint8_t> texels;
        uint32_t first, second; // drawn with alpha blending over black
    };
    // The 16-bit formats are stored low byte first: 0x00, 0xFF is 0xFF00, opaque red in 4444,
    // while 0xF0, 0x0F is 0x0FF0 with alpha 0, so the black stays. The first native texel has
    // alpha 0x80, which halves FF, 20, 10 to 80, 10, 08.
    const Case cases[] = {
        {kPixelFormatNative,
         kTextureHasAlpha,
         {0x10, 0x20, 0xFF, 0x80, 0xFF, 0, 0, 0xFF},
         0xFF801008,
         0xFF0000FF},
        // Without the alpha flag the fourth byte is ignored.
        {kPixelFormatArgb, 0, {0x10, 0x20, 0xFF, 0x00, 0xFF, 0, 0, 0x00}, 0xFFFF2010, 0xFF0000FF},
        {kPixelFormatArgb4444, kTextureHasAlpha, {0x00, 0xFF, 0xF0, 0x0F}, 0xFFFF0000, 0xFF000000},
        {kPixelFormatArgb1555, kTextureHasAlpha, {0x00, 0xFC, 0x1F, 0x7C}, 0xFFFF0000, 0xFF000000},
        {kPixelFormatRgb565, 0, {0xE0, 0x07, 0x1F, 0x00}, 0xFF00FF00, 0xFF0000FF},
    };
    device->SetBlendMode(kBlendAlpha);
    // Without linear filtering each of the two pixels shows exactly one texel.
    device->ClearSamplerFlags(kSamplerLinear);
    for (const Case& c : cases) {
        device->Clear(0xFF000000u);
        device->SetTexture(&MakeTexture(c.format, c.flags, c.texels), 0);
        DrawPixels(0, 0, 2, 1, 0xFFFFFFFFu);
        EXPECT_TRUE(Near(Pixel(0, 0), c.first))
            << "format " << c.format << std::hex << ": " << Pixel(0, 0);
        EXPECT_TRUE(Near(Pixel(1, 0), c.second))
            << "format " << c.format << std::hex << ": " << Pixel(1, 0);
        // Unbound before its release, so the device does not keep a texture that is gone.
        device->SetTexture(nullptr, 0);
        device->ReleaseTexture(texture);
    }
}

TEST_F(GlRenderDeviceTest, WrapRepeatsAndClampStretchesTheEdge)
{
    device->SetTexture(&MakeTexture(kPixelFormatNative, kTextureHasAlpha, kRedGreen), 0);
    device->ClearSamplerFlags(kSamplerLinear);
    device->SetSamplerFlags(kSamplerWrap);
    // With u running from 0 to 2 the four pixel centres fall on 0.25, 0.75, 1.25 and 1.75.
    // Wrapping repeats red and green, clamping holds the last texel from 1 on.
    DrawPixels(0, 0, 4, 1, 0xFFFFFFFFu, 0.0f, 2.0f);
    device->ClearSamplerFlags(kSamplerWrap);
    DrawPixels(0, 1, 4, 1, 0xFFFFFFFFu, 0.0f, 2.0f);
    const uint32_t red = 0xFFFF0000u;
    const uint32_t green = 0xFF00FF00u;
    const uint32_t wrapped[4] = {red, green, red, green};
    const uint32_t clamped[4] = {red, green, green, green};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(Pixel(x, 0), wrapped[x]) << x;
        EXPECT_EQ(Pixel(x, 1), clamped[x]) << x;
    }
}

TEST_F(GlRenderDeviceTest, LinearFilteringBlendsNeighbours)
{
    const std::vector<uint8_t> blackWhite = {0, 0, 0, 255, 255, 255, 255, 255};
    device->SetTexture(&MakeTexture(kPixelFormatNative, kTextureHasAlpha, blackWhite), 0);
    device->ClearSamplerFlags(kSamplerLinear);
    DrawPixels(0, 0, 8, 1, 0xFFFFFFFFu);
    device->SetSamplerFlags(kSamplerLinear);
    DrawPixels(0, 1, 8, 1, 0xFFFFFFFFu);
    // The centre of pixel 3 is at u = 3.5 / 8 = 0.4375, still in the black half; pixel 4 at 0.5625
    // is in the white one.
    EXPECT_EQ(Pixel(3, 0), 0xFF000000u);
    EXPECT_EQ(Pixel(4, 0), 0xFFFFFFFFu);
    // Three eighths of the way from the black texel's centre to the white one's.
    EXPECT_TRUE(Near(Pixel(3, 1), 0xFF5F5F5Fu)) << std::hex << Pixel(3, 1);
    // This pixel lies left of the black texel's centre, where clamping leaves no second colour to
    // mix in.
    EXPECT_EQ(Pixel(0, 1), 0xFF000000u);
}

TEST_F(GlRenderDeviceTest, ScissorCoversItsRectangleMeasuredFromTheBottom)
{
    device->EnableState(kStateScissor);
    device->SetScissor(2, 3, 4, 5);
    device->Clear(0xFF000000u); // the whole buffer, scissor or not
    DrawPixels(0, 0, kSize, kSize, 0xFFFFFFFFu);
    const std::vector<uint32_t> pixels = device->ReadBack();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The rectangle starts 3 rows above the bottom and is 5 high, so counted from the top
            // it spans 16 - 3 - 5 = 8 up to, but not including, 13.
            const bool inside = x >= 2 && x < 6 && y >= 8 && y < 13;
            EXPECT_EQ(pixels[y * kSize + x], inside ? 0xFFFFFFFFu : 0xFF000000u) << x << "," << y;
        }
}

TEST_F(GlRenderDeviceTest, CullingHidesUprightQuadsAndKeepsMirroredOnes)
{
    for (bool culling : {true, false}) {
        device->Clear(0xFF000000u);
        if (culling)
            device->EnableState(kStateCulling);
        else
            device->DisableState(kStateCulling);
        DrawPixels(0, 0, 4, 4, 0xFFFFFFFFu);
        // Swapped corners reverse the winding, which is what culling goes by; the quad covers
        // pixels 8 to 11.
        DrawPixels(8, 0, -4, 4, 0xFFFFFFFFu);
        EXPECT_EQ(Pixel(1, 1), culling ? 0xFF000000u : 0xFFFFFFFFu) << culling;
        EXPECT_EQ(Pixel(9, 1), 0xFFFFFFFFu) << culling;
    }
}
