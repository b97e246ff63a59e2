#include "engine/effects/particle_effect.h"

#include <gtest/gtest.h>

#include "engine/effects/particle_library.h"
#include "engine/effects/pyro_binding_graphics.h"
#include "engine/effects/pyro_file.h"
#include "engine/render/renderer.h"
#include "tests/engine/effects/effect_fixture.h"
#include "tests/support/gl_test_window.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The renderer on the GL device in a 1024 x 768 window, the scene cleared
// to a colour before each effect is drawn.
class EffectPixelsTest : public GlWindowTest
{
protected:
    EffectPixelsTest() : GlWindowTest(kWidth, kHeight) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GlWindowTest::SetUp());
        ASSERT_TRUE(library.Init(&graphics));
    }

    void TearDown() override
    {
        library.Shutdown();
        GlWindowTest::TearDown();
    }

    // One still particle of 20 units, the colour given, at screen (x, y)
    // after 5 steps of 20 ms, drawn over the background; the frame, top row
    // first, as 0xAARRGGBB.
    std::vector<uint32_t> Draw(LayerSpec spec, float x, float y, uint32_t background)
    {
        spec.rate = 15.0f; // one particle in the first 100 ms
        spec.size = 20.0f;
        spec.life = 10.0f;
        PyroFile file(library, EffectOf({spec}));
        ParticleEffect effect(file);
        effect.SetPosition(-x, -y);
        for (int i = 0; i < 5; ++i)
            effect.Update(20.0f);
        g_renderer->BeginScene();
        g_renderer->Clear(background);
        effect.Draw();
        g_renderer->EndScene();
        return ReadGlFrame();
    }

    // The pixel at screen point (x, y) of the virtual screen, y up.
    static uint32_t At(const std::vector<uint32_t>& frame, int x, int y)
    {
        return frame[static_cast<size_t>(kHeight / 2 - y) * kWidth +
                     static_cast<size_t>(kWidth / 2 + x)];
    }

    CGraphics graphics;
    PyroParticleLibrary library;
};

} // namespace

TEST_F(EffectPixelsTest, ParticleShowsWhereItsOwnerPutIt)
{
    LayerSpec white;
    white.blendSource = 1;
    white.blendDest = 1;
    const std::vector<uint32_t> frame = Draw(white, 200.0f, 100.0f, 0xFF000000u);
    ASSERT_EQ(frame.size(), static_cast<size_t>(kWidth) * kHeight);
    EXPECT_EQ(At(frame, 200, 100) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(At(frame, 191, 109) & 0xFFFFFF, 0xFFFFFFu) << "inside the quad's corner";
    EXPECT_EQ(At(frame, 200, -100) & 0xFFFFFF, 0u) << "not mirrored";
    EXPECT_EQ(At(frame, -200, 100) & 0xFFFFFF, 0u);
    int lit = 0;
    for (uint32_t pixel : frame)
        lit += (pixel & 0xFFFFFF) != 0 ? 1 : 0;
    EXPECT_EQ(lit, 20 * 20) << "exactly the quad brightens";
}

TEST_F(EffectPixelsTest, AdditiveAndAlphaBlendsDiffer)
{
    // Half-transparent grey over mid-grey: alpha blending keeps the grey,
    // additive by alpha brightens it.
    LayerSpec alpha;
    alpha.colour = {0.5f, 0.5f, 0.5f, 0.5f};
    LayerSpec additive = alpha;
    additive.blendDest = 1;
    const uint32_t overAlpha = At(Draw(alpha, 0.0f, 0.0f, 0xFF808080u), 0, 0);
    const uint32_t overAdditive = At(Draw(additive, 0.0f, 0.0f, 0xFF808080u), 0, 0);
    const auto red = [](uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF); };
    EXPECT_NEAR(red(overAlpha), 0x80, 2);
    EXPECT_NEAR(red(overAdditive), 0x80 + 0x40, 2);
}
