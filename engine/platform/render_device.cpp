/*
 * Holds the device logic that does not depend on the graphics library: creation, deferred resets,
 * and preparing textures for upload. CreateDevice must succeed before Present or CreateTexture has
 * an effect. A reset asked for at any time is carried out inside Present, after the frame is
 * swapped, with the two handlers run around it. Textures are shrunk and given their mip levels
 * here, so the backend receives a finished list of levels.
 */
#include "engine/platform/render_device.h"

#include <algorithm>
#include <vector>

#include "engine/platform/message_box.h"
#include "engine/platform/render_device_pixels.h"

// Set by the constructor of the newest device and not an owner.
RenderDevice* g_renderDevice = nullptr;

namespace {

constexpr char16_t kNoDeviceMessage[] = u"Could not initialize OpenGL.\nPlease ensure that "
                                        u"OpenGL\nand graphics drivers are installed.\n";
constexpr char16_t kTextureLimitMessage[] = u"You video card is not supported";

} // namespace

RenderDevice::RenderDevice(PixelSize desktop) : m_desktop(desktop)
{
    g_renderDevice = this;
}

RenderDevice::~RenderDevice()
{
    // A later device may have taken the pointer over, so only its own entry is cleared. Release is
    // left to the derived destructor, because ReleaseBackend no longer reaches the backend here.
    if (g_renderDevice == this)
        g_renderDevice = nullptr;
}

bool RenderDevice::CreateDevice()
{
    if (m_created)
        return true;
    SetupPresentParams();
    switch (CreateBackend()) {
    case DeviceCreateResult::NoApi: return false;
    case DeviceCreateResult::NoDevice:
        ShowMessageBox(kNoDeviceMessage, MessageBoxKind::GameError);
        return false;
    case DeviceCreateResult::Ok: break;
    }
    m_created = true;
    // Follows CreateBackend, which is where the GL backend gets its window pointer.
    UpdateWindow(3);
    if (MaxTextureSize() < kMinimumTextureSize) {
        ShowMessageBox(kTextureLimitMessage, MessageBoxKind::GameError);
        // m_created is already true here, which Release needs in order to free the backend.
        Release();
        return false;
    }
    m_nonPowerOfTwo = BackendSupportsNonPowerOfTwo();
    return true;
}

void RenderDevice::SetupPresentParams()
{
    m_backBuffer = BackBufferSize(m_display, m_desktop);
}

void RenderDevice::UpdateWindow(int bits)
{
    if (bits & 1)
        ApplyWindowStyle(m_display.fullScreen);
    if (bits & 2)
        ApplyWindowPlacement(PlaceWindow(m_display.fullScreen, m_backBuffer, m_desktop));
}

void RenderDevice::RequestReset()
{
    // Only the target size changes now; the window and device follow at the next Present.
    m_pendingReset = true;
    SetupPresentParams();
}

bool RenderDevice::TakeResetFlag()
{
    const bool done = m_resetDone;
    m_resetDone = false;
    return done;
}

void RenderDevice::Present()
{
    if (!m_created)
        return;
    SwapBuffers();
    if (!m_pendingReset && !NeedsReset())
        return;
    UpdateWindow(3);
    // The window already has its new style and size when this handler runs.
    if (m_beforeReset)
        m_beforeReset();
    // A failed reset stays pending and is tried again at the next Present.
    if (!ResetBackend())
        return;
    m_resetDone = true;
    m_pendingReset = false;
    if (m_afterReset)
        m_afterReset();
}

void RenderDevice::Release()
{
    if (!m_created)
        return;
    ReleaseBackend();
    m_created = false;
}

DeviceTexture RenderDevice::CreateTexture(Texture& texture, const uint8_t* pixels)
{
    // Cleared first so that every early return leaves the record without a stale handle.
    texture.m_deviceTexture = 0;
    const int format = texture.m_pixelFormat;
    const int bpp = DeviceBytesPerPixel(format);
    if (!m_created || bpp == 0 || texture.m_textureWidth <= 0 || texture.m_textureHeight <= 0)
        return 0;

    // Halve until the texture fits; the caller's buffer is never freed.
    const int limit = MaxTextureSize();
    // Owns the latest halved copy; level0 points either to the caller's pixels or into this
    // buffer.
    std::vector<uint8_t> shrunk;
    const uint8_t* level0 = pixels;
    // With a limit of 2048, 8192x1024 becomes 4096x512 and then 2048x256. Both sides halve
    // together, even the one that already fits.
    while (texture.m_textureWidth > limit || texture.m_textureHeight > limit) {
        const int width = std::max(1, texture.m_textureWidth / 2);
        const int height = std::max(1, texture.m_textureHeight / 2);
        if (level0) {
            std::vector<uint8_t> half(static_cast<size_t>(width) * height * bpp);
            HalveImage(level0, texture.m_textureWidth, texture.m_textureHeight,
                       texture.m_textureWidth * bpp, half.data(), width * bpp, format);
            // Swapped only after halving, since level0 may still point into the old buffer until
            // then.
            shrunk.swap(half);
            level0 = shrunk.data();
        }
        texture.m_textureWidth = width;
        texture.m_textureHeight = height;
        texture.m_imageWidth /= 2;
        texture.m_imageHeight /= 2;
    }

    const int width = texture.m_textureWidth;
    const int height = texture.m_textureHeight;
    const bool mipmapped = (texture.m_flags & kTextureMipmapped) != 0;
    std::vector<std::vector<uint8_t>> mips;
    if (mipmapped && level0)
        mips = BuildMipChain(level0, width, height, format);

    std::vector<TextureLevel> levels;
    levels.push_back({width, height, level0});
    if (mipmapped) {
        int w = width;
        int h = height;
        // Sizes halve down to 1, as in 8x2, 4x1, 2x1, 1x1. Level 0 is not part of mips, hence i -
        // 1.
        for (int i = 1; i < MipLevelCount(width, height); ++i) {
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            levels.push_back({w, h, level0 ? mips[i - 1].data() : nullptr});
        }
    }

    // The level pointers refer to local buffers, so the backend must take the pixels before it
    // returns.
    texture.m_deviceTexture =
        CreateBackendTexture(texture, levels.data(), static_cast<int>(levels.size()));
    return texture.m_deviceTexture;
}

void RenderDevice::ReleaseTexture(const Texture& texture)
{
    if (m_created && texture.m_deviceTexture != 0)
        ReleaseBackendTexture(texture.m_deviceTexture);
}
