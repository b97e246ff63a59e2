/*
 * Declares the OpenGL backend behind the RenderDevice interface. State setters keep sampler flags,
 * the bound texture and the world and view matrices in members, because OpenGL 2.1 groups this
 * state differently from the interface. The protected overrides are the steps the base class calls
 * for creating, resetting, presenting and releasing.
 */
#pragma once

#include <vector>

#include "engine/platform/render_device.h"
#include "engine/platform/sdl_handles.h"

// The render device on OpenGL 2.1 (compatibility profile, fixed function)
// in the main window. SDL video must be initialised before construction and
// the window made before CreateDevice.
class GlRenderDevice final : public RenderDevice
{
public:
    GlRenderDevice();
    ~GlRenderDevice() override;

    // Lowers the texture limit the device reports (for tests).
    void SetTextureLimit(int limit) { m_textureLimit = limit; }
    // The back buffer as ARGB values, top row first.
    std::vector<uint32_t> ReadBack() const;

    void SetFixedStates() override;
    void EnableState(int index) override;
    void DisableState(int index) override;
    void SetSamplerFlags(int mask) override;
    void ClearSamplerFlags(int mask) override;
    void SetBlendMode(int mode) override;
    void SetTexture(const Texture* texture, int stage) override;
    void SetWorldTransform(const Matrix4& matrix) override;
    void SetViewTransform(const Matrix4& matrix) override;
    void SetProjectionTransform(const Matrix4& matrix) override;
    void SetViewport(int x, int y, int width, int height) override;
    void SetScissor(int x, int y, int width, int height) override;
    void DrawIndexed(int primitiveType, int vertexCount, const QuadVertex* vertices, int indexCount,
                     const uint16_t* indices) override;
    void Clear(uint32_t colour) override;
    // OpenGL has no begin or end bracket around a frame's draw calls, so both scene calls are
    // empty.
    void BeginScene() override {}
    void EndScene() override {}

protected:
    DeviceCreateResult CreateBackend() override;
    void ReleaseBackend() override;
    int MaxTextureSize() const override;
    // Textures with sides that are not powers of two are core since OpenGL 2.0.
    bool BackendSupportsNonPowerOfTwo() const override { return true; }
    bool NeedsReset() override;
    bool ResetBackend() override;
    void SwapBuffers() override;
    void ApplyWindowStyle(bool fullScreen) override;
    void ApplyWindowPlacement(const WindowPlacement& placement) override;
    DeviceTexture CreateBackendTexture(const Texture& texture, const TextureLevel* levels,
                                       int levelCount) override;
    void ReleaseBackendTexture(DeviceTexture handle) override;

private:
    void SetState(int index, bool on);
    void ChangeSampler(int mask, bool set);
    void ApplySampler() const;
    void LoadModelView() const;
    PixelSize DrawableSize() const;

    SDL_Window* m_window = nullptr;
    GlContext m_context;
    int m_maxTextureSize = 0;
    int m_textureLimit = 0;
    // OpenGL 2.1 keeps wrap and filter settings in each texture object, not in the stage, so the
    // device-wide flags are remembered here.
    bool m_wrapU = false;
    bool m_wrapV = false;
    bool m_linear = false;
    bool m_scissor = false;
    DeviceTexture m_boundTexture = 0;
    bool m_boundMipmapped = false;
    // Fixed-function OpenGL has one model-view matrix for both transforms, so each is kept to let
    // either change alone.
    Matrix4 m_world = Matrix4::Identity();
    Matrix4 m_view = Matrix4::Identity();
};
