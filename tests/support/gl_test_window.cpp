/*
 * Builds SDL, a window, the renderer and the texture manager for each test, takes them down in
 * reverse, and reads frames and textures back. The read functions need the GL context to be
 * current.
 */
#include "tests/support/gl_test_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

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
    // Goes first, while the renderer's device still exists.
    delete g_textureManager;
    // The test framework runs TearDown even after a failed assertion in SetUp, so the renderer may
    // not have been made.
    if (g_renderer)
        g_renderer->ReleaseDevice();
    delete g_renderer;
    DestroyMainWindow();
    SDL_Quit();
}

std::vector<uint32_t> ReadGlFrame(const Renderer* renderer)
{
    const Renderer& source = renderer != nullptr ? *renderer : *g_renderer;
    // The cast is unchecked: the renderer has to be running on the GL device.
    return static_cast<const GlRenderDevice*>(source.GetDevice())->ReadBack();
}

std::vector<uint8_t> ReadGlTexture(const Texture& texture)
{
    std::vector<uint8_t> texels(static_cast<size_t>(texture.m_textureWidth) *
                                texture.m_textureHeight * 4);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, texture.m_deviceTexture);
    // Rows without padding, as the buffer's size assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    return texels;
}
