/*
 * Draws the quad scene through Renderer, in the main window. The constructor brings up the window,
 * the device and the two textures, and Draw then builds a frame that ReadBack can fetch before
 * Present shows it. Another renderer in the process may have made its own GL context current, so
 * Draw and ReadBack first switch back to the saved one; Present relies on the switch made by Draw.
 */
#include "our_quads.h"

#include <cstdio>
#include <cstdlib>

#include <SDL.h>

#include "engine/platform/render_device_gl.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "quad_scene.h"

OurQuads::OurQuads()
{
    m_renderer = new Renderer();
    m_renderer->SetAspectMode(kAspect16x9);
    if (!CreateMainWindow(kWidth, kHeight, false) || !m_renderer->Init(false, false)) {
        std::fprintf(stderr, "Renderer could not start: %s\n", SDL_GetError());
        std::exit(1);
    }
    ShowMainWindow();
    // Taken while the device's context is still the current one, before any other renderer is
    // created.
    m_context = SDL_GL_GetCurrentContext();
    for (int t = 0; t < 2; ++t) {
        const std::vector<uint32_t> pixels = CheckerTexture(t);
        Texture& texture = m_textures[t];
        texture.m_flags = kTextureHasAlpha;
        texture.m_pixelFormat = kPixelFormatNative;
        texture.m_textureWidth = texture.m_imageWidth = kTextureSide;
        texture.m_textureHeight = texture.m_imageHeight = kTextureSide;
        m_renderer->CreateTexture(texture, reinterpret_cast<const uint8_t*>(pixels.data()));
    }
}

OurQuads::~OurQuads()
{
    // Textures are released while the device still exists, and the window goes last.
    for (Texture& texture : m_textures)
        m_renderer->ReleaseTexture(texture);
    m_renderer->ReleaseDevice();
    delete m_renderer;
    DestroyMainWindow();
}

void OurQuads::Draw(int quads)
{
    SDL_GL_MakeCurrent(GetMainWindow(), m_context);
    // Positions come in pixels with y down, but Renderer's origin is the centre with y up. With
    // half sizes of 640 and 360, pixel (37, 53) becomes (-603, 307).
    const float left = -m_renderer->GetHalfWidth();
    const float top = m_renderer->GetHalfHeight(true);
    const Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    m_renderer->BeginScene();
    m_renderer->Clear(0xFF000000u);
    for (int i = 0; i < quads; ++i) {
        if (i % kRun == 0)
            m_renderer->BindTexture(&m_textures[(i / kRun) & 1], 0);
        int x = 0;
        int y = 0;
        QuadPosition(i, x, y);
        const float x1 = left + static_cast<float>(x);
        const float y1 = top - static_cast<float>(y);
        m_renderer->DrawQuad({x1, y1, x1 + kQuadSize, y1 - kQuadSize}, uv, QuadColour(i));
    }
    m_renderer->EndScene();
}

void OurQuads::Present()
{
    m_renderer->Present();
}

std::vector<uint32_t> OurQuads::ReadBack()
{
    SDL_GL_MakeCurrent(GetMainWindow(), m_context);
    return static_cast<GlRenderDevice*>(m_renderer->GetDevice())->ReadBack();
}
