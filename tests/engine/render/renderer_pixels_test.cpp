/*
 * Draws with the GL device into a window, reads the frame back and compares pixels with colours
 * worked out in the test. A RendererPixels object opens the window and one cleared scene; a test
 * binds textures and draws through it, then calls Frame, which ends the scene and returns the
 * pixels row by row from the top. Virtual coordinates have their origin at the centre with y up,
 * so the expected values convert between the two systems.
 */
#include "engine/render/renderer.h"

#include <cmath>
#include <deque>
#include <functional>
#include <memory>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "tests/support/gl_test_window.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// A renderer on the GL device in a window of the mode's virtual size, in a
// scene cleared to black.
class RendererPixels
{
public:
    // The renderer comes before the window because its aspect mode gives the window's size, while
    // Init waits until the window is there. The checks are EXPECT because an ASSERT returns from
    // the function and can't be used in a constructor.
    explicit RendererPixels(AspectMode mode)
    {
        EXPECT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // The GL driver stays loaded (and SDL is not shut down) until the
        // process ends: unloading it leaves the driver's own start-up
        // allocations to the leak checker.
        EXPECT_EQ(SDL_GL_LoadLibrary(nullptr), 0) << SDL_GetError();
        m_renderer = std::make_unique<Renderer>();
        m_renderer->SetAspectMode(mode);
        width = static_cast<int>(m_renderer->GetWidth());
        height = static_cast<int>(m_renderer->GetHeight());
        EXPECT_TRUE(CreateMainWindow(width, height, false));
        EXPECT_TRUE(m_renderer->Init(false, false));
        m_renderer->BeginScene();
        m_renderer->Clear(kBlack);
    }

    // Textures go first, while the device that made them still exists, then the device, and the
    // window last.
    ~RendererPixels()
    {
        for (Texture& t : m_textures)
            m_renderer->ReleaseTexture(t);
        m_renderer->ReleaseDevice();
        m_renderer.reset();
        DestroyMainWindow();
    }

    // Tests reach the renderer with r-> and the helpers of this class with a plain dot.
    Renderer& operator*() { return *m_renderer; }
    Renderer* operator->() { return m_renderer.get(); }

    // A texture of w x h ARGB texels given by texel(x, y).
    template <typename F>
    Texture* MakeTexture(int w, int h, F texel)
    {
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels[static_cast<size_t>(y) * w + x] = texel(x, y);
        Texture& t = m_textures.emplace_back();
        t.m_flags = kTextureHasAlpha;
        t.m_pixelFormat = kPixelFormatNative;
        t.m_textureWidth = t.m_imageWidth = w;
        t.m_textureHeight = t.m_imageHeight = h;
        EXPECT_NE(m_renderer->CreateTexture(t, reinterpret_cast<const uint8_t*>(pixels.data())),
                  0u);
        return &t;
    }

    // Ends the scene and reads the frame, top row first.
    std::vector<uint32_t> Frame()
    {
        // Quads still waiting in the batch are drawn by EndScene, so reading before it would miss
        // them.
        m_renderer->EndScene();
        return ReadGlFrame(m_renderer.get());
    }

    int width = 0;
    int height = 0;

private:
    std::unique_ptr<Renderer> m_renderer;
    // Records keep their addresses as more are made.
    std::deque<Texture> m_textures;
};

// Sixteen distinct texels of a 4 x 4 picture.
uint32_t SmallTexel(int x, int y)
{
    // Red numbers the texels in steps of 0x10: (1, 2) gives 0xFFA07040. At (3, 3) the red term is
    // 0x100, whose bit falls into the already full alpha and leaves red 0, which no other texel
    // has.
    return 0xFF000000u | static_cast<uint32_t>(0x10 * (4 * y + x + 1)) << 16 |
           static_cast<uint32_t>(0x30 + 0x20 * y) << 8 | static_cast<uint32_t>(0x40 * x);
}

void ExpectSmallPictureAt(const std::vector<uint32_t>& frame, int width, int left, int top)
{
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(frame[static_cast<size_t>(top + y) * width + left + x], SmallTexel(x, y))
                << std::hex << "texel " << x << "," << y;
}

// Every texel of a 1024 x 1024 composite picture is distinct.
uint32_t CompositeTexel(int column, int row)
{
    // Ten bits each of column and row fit into the colour: red takes the two high bits of both,
    // green the low byte of the row and blue that of the column. Column 700, row 300 gives red 2 *
    // 4 + 1 = 9, green 44 and blue 188.
    return 0xFF000000u | static_cast<uint32_t>(((column >> 8) << 2) | (row >> 8)) << 16 |
           static_cast<uint32_t>(row & 0xFF) << 8 | static_cast<uint32_t>(column & 0xFF);
}

// What the composite background puts at virtual (x, y): the centre picture
// upright over -512..512 x -384..384, in modes 1-4 the side strips (stored
// turned a quarter, U from bottom to top) out to +-640; black elsewhere.
uint32_t ExpectedComposite(float x, float y, bool strips)
{
    if (y < -384.0f || y > 384.0f)
        return kBlack;
    float u = 0.0f;
    float v = 0.0f;
    // The centre uses rows 128 to 895 of the picture, one texel to a pixel: y 383.5 gives v * 1024
    // = 128.5, so row 128. Rows 0 to 127 hold the right strip and 896 to 1023 the left one.
    if (x >= -512.0f && x < 512.0f) {
        u = (x + 512.0f) / 1024.0f;
        v = 0.125f + 0.75f * (384.0f - y) / 768.0f;
    } else if (strips && x >= 512.0f && x < 640.0f) {
        u = 0.75f * (y + 384.0f) / 768.0f;
        v = 0.125f * (x - 512.0f) / 128.0f;
    } else if (strips && x >= -640.0f && x < -512.0f) {
        u = 0.75f * (y + 384.0f) / 768.0f;
        v = 0.875f + 0.125f * (x + 640.0f) / 128.0f;
    } else {
        return kBlack;
    }
    return CompositeTexel(static_cast<int>(std::floor(u * 1024.0f)),
                          static_cast<int>(std::floor(v * 1024.0f)));
}

} // namespace

TEST(RendererPixels, TexelsMeetPixelsAtTheTopLeftWithLinearFiltering)
{
    RendererPixels r(kAspect16x9);
    r->BindTexture(r.MakeTexture(4, 4, SmallTexel), 0);
    const float left = -r->GetHalfWidth();
    const float top = r->GetHalfHeight(true);
    // Four units for four texels is one texel per pixel. Linear filtering returns pure texels only
    // if the centres meet exactly; a shift of part of a pixel would blend neighbours.
    r->DrawQuad({left, top, left + 4.0f, top - 4.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, kWhite);
    ExpectSmallPictureAt(r.Frame(), r.width, 0, 0);
}

TEST(RendererPixels, TopLeftQuadsAreUprightInTheUsableArea)
{
    // In mode 4 the usable area starts 16 rows down.
    for (AspectMode mode : {kAspect4x3, kAspect16x10}) {
        RendererPixels r(mode);
        r->BindTexture(r.MakeTexture(4, 4, SmallTexel), 0);
        r->DrawQuadFromTopLeft({8.0f, 2.0f, 12.0f, 6.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, kWhite);
        ExpectSmallPictureAt(r.Frame(), r.width, 8, mode == kAspect16x10 ? 18 : 2);
    }
}

TEST(RendererPixels, UsableAreaOfTheTallestModeSpansItsMiddleRows)
{
    RendererPixels r(kAspect16x10);
    r->DrawQuadFromTopLeft({0.0f, 0.0f, 1280.0f, 768.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, kWhite);
    const std::vector<uint32_t> frame = r.Frame();
    for (int row : {0, 15, 16, 400, 783, 784, 799})
        EXPECT_EQ(frame[static_cast<size_t>(row) * r.width + 640],
                  row >= 16 && row < 784 ? kWhite : kBlack)
            << "row " << row;
}

class CompositeBackgroundPixels : public testing::TestWithParam<AspectMode>
{};

TEST_P(CompositeBackgroundPixels, CentreUprightAndStripsAlongTheSides)
{
    const AspectMode mode = GetParam();
    RendererPixels r(mode);
    // Without linear filtering a pixel takes a single texel, so colours can be compared for
    // equality.
    r->ClearSamplerFlags(kSamplerLinear);
    r->BindTexture(r.MakeTexture(1024, 1024, CompositeTexel), 0);
    r->DrawCompositeBackground(kWhite);
    const std::vector<uint32_t> frame = r.Frame();
    int wrong = 0;
    for (int py = 0; py < r.height; ++py)
        for (int px = 0; px < r.width; ++px) {
            // Samples are taken at pixel centres: column 0 of 1280 is x -639.5 and row 0 of 800 is
            // y 399.5, which lies above the picture and must be black.
            const float x = static_cast<float>(px) + 0.5f - static_cast<float>(r.width) / 2.0f;
            const float y = static_cast<float>(r.height) / 2.0f - static_cast<float>(py) - 0.5f;
            const uint32_t expected = ExpectedComposite(x, y, mode != kAspect4x3);
            const uint32_t actual = frame[static_cast<size_t>(py) * r.width + px];
            // Every wrong pixel is counted but only the first five are printed; && reaches the
            // increment only on a mismatch.
            if (actual != expected && wrong++ < 5)
                ADD_FAILURE() << std::hex << "pixel " << std::dec << px << "," << py << ": "
                              << std::hex << actual << " instead of " << expected;
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, CompositeBackgroundPixels,
                         testing::Values(kAspect4x3, kAspect3x2, kAspect15x9, kAspect16x9,
                                         kAspect16x10));

TEST(RendererPixels, ScreenFrameCoversTheBandsOfTheTallestModeInWhite)
{
    for (AspectMode mode : {kAspect16x9, kAspect16x10}) {
        RendererPixels r(mode);
        r->DrawScreenFrame();
        const std::vector<uint32_t> frame = r.Frame();
        for (int py = 0; py < r.height; ++py) {
            const bool band = mode == kAspect16x10 && (py < 16 || py >= 784);
            for (int px : {0, 1, 639, 640, 1279})
                EXPECT_EQ(frame[static_cast<size_t>(py) * r.width + px], band ? kWhite : kBlack)
                    << "mode " << mode << " pixel " << px << "," << py;
        }
    }
}

TEST(RendererPixels, ScissorRectLimitsDrawing)
{
    RendererPixels r(kAspect4x3);
    r->EnableState(kStateScissor);
    // The rectangle is x, y, width, height with rows counted from the top. The part left of the
    // window is cut off, so columns 0 to 29 remain (-20 + 50 = 30), and rows 100 to 129.
    r->SetScissorRect(-20, 100, 50, 30);
    r->DrawQuad({-512.0f, 384.0f, 512.0f, -384.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, kWhite);
    const std::vector<uint32_t> frame = r.Frame();
    for (int py : {99, 100, 129, 130})
        for (int px : {0, 29, 30})
            EXPECT_EQ(frame[static_cast<size_t>(py) * r.width + px],
                      py >= 100 && py < 130 && px < 30 ? kWhite : kBlack)
                << px << "," << py;
}

// After a texture is made or the device state is reset, an unbinding
// must reach GL: a white untextured quad stays white.
TEST(RendererPixels, UntexturedQuadAfterTextureChangesSamplesNoTexture)
{
    const auto red = [](int, int) { return 0xFFFF0000u; };
    struct Case
    {
        const char* what;
        std::function<void(RendererPixels&)> change;
    };
    const Case cases[] = {
        {"texture made", [&](RendererPixels& r) { r.MakeTexture(2, 2, red); }},
        {"state reset", [](RendererPixels& r) { r->ResetDeviceState(); }},
    };
    for (const Case& c : cases) {
        RendererPixels r(kAspect4x3);
        r->BindTexture(r.MakeTexture(2, 2, red), 0);
        r->DrawQuad({-512.0f, 384.0f, -510.0f, 382.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, kWhite);
        c.change(r);
        // If this were skipped as unchanged, the white quad could pick up red texels from a
        // texture still bound in GL.
        r->BindTexture(nullptr, 0);
        r->DrawQuad({0.0f, 0.0f, 8.0f, -8.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, kWhite);
        const std::vector<uint32_t> frame = r.Frame();
        // Four pixels right of and below the centre lies well inside the 8 x 8 quad.
        EXPECT_EQ(frame[static_cast<size_t>(r.height / 2 + 4) * r.width + r.width / 2 + 4], kWhite)
            << std::hex << c.what;
    }
}

// The bound record made again gets its new handle bound when bound again.
TEST(RendererPixels, BoundTextureMadeAgainDrawsItsNewTexels)
{
    RendererPixels r(kAspect4x3);
    Texture* texture = r.MakeTexture(2, 2, [](int, int) { return 0xFFFF0000u; });
    r->BindTexture(texture, 0);
    r->DrawQuad({-512.0f, 384.0f, -510.0f, 382.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, kWhite);
    // The record keeps its address while its GL texture is replaced. Comparing addresses alone
    // would take the next bind for unchanged and never bind the new texture.
    r->ReleaseTexture(*texture);
    const std::vector<uint32_t> green(4, 0xFF00FF00u);
    ASSERT_NE(r->CreateTexture(*texture, reinterpret_cast<const uint8_t*>(green.data())), 0u);
    r->BindTexture(texture, 0);
    r->DrawQuad({0.0f, 0.0f, 8.0f, -8.0f}, {0.0f, 0.0f, 1.0f, 1.0f}, kWhite);
    const std::vector<uint32_t> frame = r.Frame();
    EXPECT_EQ(frame[static_cast<size_t>(r.height / 2 + 4) * r.width + r.width / 2 + 4],
              0xFF00FF00u);
}
