#include "tests/support/gl_test_window.h"

#include <SDL.h>

#include "engine/platform/render_device_gl.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"

void GlWindowTest::SetUp()
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_TRUE(CreateMainWindow(m_width, m_height, false));
    CreateRenderer();
    ASSERT_TRUE(g_renderer->Init(false, false));
    CreateTextureManager();
}

void GlWindowTest::TearDown()
{
    delete g_textureManager;
    if (g_renderer)
        g_renderer->ReleaseDevice();
    delete g_renderer;
    DestroyMainWindow();
    SDL_Quit();
}

std::vector<uint32_t> ReadGlFrame(const Renderer* renderer)
{
    const Renderer& source = renderer != nullptr ? *renderer : *g_renderer;
    return static_cast<const GlRenderDevice*>(source.GetDevice())->ReadBack();
}
