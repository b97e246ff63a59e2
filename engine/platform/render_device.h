#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/matrix4.h"
#include "engine/platform/render_device_layout.h"
#include "engine/platform/render_device_states.h"
#include "engine/platform/render_device_texture.h"
#include "engine/platform/render_device_vertex.h"

// The smallest texture side a usable device must accept.
constexpr int kMinimumTextureSize = 2048;

// One level of a texture handed to the backend; null pixels leave it empty.
struct TextureLevel
{
    int width = 0;
    int height = 0;
    const uint8_t* pixels = nullptr;
};

enum class DeviceCreateResult
{
    Ok,
    NoApi,    // no graphics library at all: fail silently
    NoDevice, // the library is there but no device could be made
};

// The one graphics device: fixed-function states, indexed triangle lists
// from memory, textures, the back buffer and the full-screen switch. The
// shared logic lives here; a backend supplies the drawing calls.
class RenderDevice
{
public:
    RenderDevice(PixelSize desktop);
    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // The renderer's full-screen and depth flags and its virtual size.
    void SetDisplaySettings(const DisplaySettings& display) { m_display = display; }
    const DisplaySettings& GetDisplaySettings() const { return m_display; }
    // Run around every reset: before the device is rebuilt, and once it is
    // usable again.
    void SetResetHandlers(std::function<void()> beforeReset, std::function<void()> afterReset)
    {
        m_beforeReset = std::move(beforeReset);
        m_afterReset = std::move(afterReset);
    }

    // True when a device exists afterwards; a second call changes nothing.
    bool CreateDevice();
    bool IsCreated() const { return m_created; }
    void SetupPresentParams();
    // Bit 1: window style; bit 2: window position and size.
    void UpdateWindow(int bits);
    // The switch happens at the next Present.
    void RequestReset();
    // Whether a reset happened since the last call.
    bool TakeResetFlag();
    void Present();
    void Release();

    // Clears the record's handle, shrinks textures above the device limit
    // (halving image and texture sizes in the record), fills mip chains and
    // stores the new handle; 0 on failure. Null pixels create it empty.
    DeviceTexture CreateTexture(Texture& texture, const uint8_t* pixels);
    // The caller clears the handle.
    void ReleaseTexture(const Texture& texture);

    PixelSize GetBackBufferSize() const { return m_backBuffer; }
    PixelSize GetDesktopSize() const { return m_desktop; }
    const float* GetPixelOffset() const { return m_pixelOffset; }
    bool SupportsNonPowerOfTwo() const { return m_nonPowerOfTwo; }
    bool IsNativePixelFormat(int index) const { return index == kPixelFormatNative; }

    virtual void SetFixedStates() = 0;
    virtual void EnableState(int index) = 0;
    virtual void DisableState(int index) = 0;
    virtual void SetSamplerFlags(int mask) = 0;
    virtual void ClearSamplerFlags(int mask) = 0;
    virtual void SetBlendMode(int mode) = 0;
    // A null record unbinds the stage.
    virtual void SetTexture(const Texture* texture, int stage) = 0;
    // Row-major matrices for row vectors (p' = p x M).
    virtual void SetWorldTransform(const Matrix4& matrix) = 0;
    virtual void SetViewTransform(const Matrix4& matrix) = 0;
    virtual void SetProjectionTransform(const Matrix4& matrix) = 0;
    // Pixels from the top-left corner.
    virtual void SetViewport(int x, int y, int width, int height) = 0;
    // Pixels, y measured from the bottom edge of the back buffer.
    virtual void SetScissor(int x, int y, int width, int height) = 0;
    virtual void DrawIndexed(int primitiveType, int vertexCount, const QuadVertex* vertices,
                             int indexCount, const uint16_t* indices) = 0;
    virtual void Clear(uint32_t colour) = 0;
    virtual void BeginScene() = 0;
    virtual void EndScene() = 0;

protected:
    virtual DeviceCreateResult CreateBackend() = 0;
    virtual void ReleaseBackend() = 0;
    // Largest texture side the device takes.
    virtual int MaxTextureSize() const = 0;
    virtual bool BackendSupportsNonPowerOfTwo() const = 0;
    // The device needs a reset without being asked (its surface changed).
    virtual bool NeedsReset() = 0;
    // Rebuilds the device for the current back-buffer size; false leaves the
    // reset pending for the next Present.
    virtual bool ResetBackend() = 0;
    virtual void SwapBuffers() = 0;
    virtual void ApplyWindowStyle(bool fullScreen) = 0;
    virtual void ApplyWindowPlacement(const WindowPlacement& placement) = 0;
    virtual DeviceTexture CreateBackendTexture(const Texture& texture, const TextureLevel* levels,
                                               int levelCount) = 0;
    virtual void ReleaseBackendTexture(DeviceTexture handle) = 0;

    void SetBackBufferSize(PixelSize size) { m_backBuffer = size; }

private:
    DisplaySettings m_display;
    PixelSize m_backBuffer;
    PixelSize m_desktop;
    std::function<void()> m_beforeReset;
    std::function<void()> m_afterReset;
    bool m_created = false;
    bool m_pendingReset = false;
    bool m_resetDone = false;
    bool m_nonPowerOfTwo = false;
    float m_pixelOffset[2] = {0.0f, 0.0f};
};

extern RenderDevice* g_renderDevice;
