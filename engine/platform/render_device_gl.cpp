/*
 * Draws through OpenGL 2.1's fixed-function pipeline in an SDL window, filling in the backend
 * steps that RenderDevice calls. CreateBackend makes the context, and the GL calls after it rely
 * on that context being current. The sampler flags, the bound texture and the world and view
 * matrices are mirrored in members, because GL keeps them per texture or only as a product.
 * SetTexture and the sampler setters therefore all end in ApplySampler. Sizes come from the
 * window's drawable area, and a change in it triggers a reset.
 */
#include "engine/platform/render_device_gl.h"

#include <algorithm>

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/platform/gl_driver_pin.h"
#include "engine/platform/window.h"

namespace {

// Reads display 0. SDL's video part must be running before a device is constructed; otherwise the
// call fails and a default size is returned.
PixelSize DesktopSize()
{
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return {};
    return {mode.w, mode.h};
}

// The three values glTexImage2D needs: how GL stores the texels, and the channel order and packing
// of the source pixels.
struct GlFormat
{
    GLint internalFormat;
    GLenum format;
    GLenum type;
};

// Returns false and leaves out untouched for a format without a GL counterpart.
bool GlFormatOf(const Texture& texture, GlFormat& out)
{
    switch (texture.m_pixelFormat) {
    case kPixelFormatArgb:
    case kPixelFormatNative:
        // Without alpha the fourth byte is ignored and sampled as opaque.
        out = {(texture.m_flags & kTextureHasAlpha) ? GL_RGBA8 : GL_RGB8, GL_BGRA,
               GL_UNSIGNED_INT_8_8_8_8_REV};
        return true;
    case kPixelFormatArgb4444:
        // The 16-bit formats with alpha keep it whatever the texture's flags say.
        out = {GL_RGBA8, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV};
        return true;
    case kPixelFormatArgb1555:
        out = {GL_RGBA8, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV};
        return true;
    case kPixelFormatRgb565: out = {GL_RGB8, GL_RGB, GL_UNSIGNED_SHORT_5_6_5}; return true;
    default: return false;
    }
}

struct BlendFactors
{
    GLenum source;
    GLenum destination;
};

// Indexed by blend mode, so the rows must stay in the order of the mode numbers.
constexpr BlendFactors kBlendFactors[kBlendModeCount] = {
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
    {GL_SRC_ALPHA, GL_ONE},
    {GL_DST_COLOR, GL_ZERO},
    {GL_ONE, GL_ZERO},
    {GL_ONE, GL_ONE},
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
};

void SetCapability(GLenum capability, bool on)
{
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

} // namespace

GlRenderDevice::GlRenderDevice() : RenderDevice(DesktopSize()) {}

// Released here rather than in the base, while virtual calls still reach this class.
GlRenderDevice::~GlRenderDevice()
{
    Release();
}

DeviceCreateResult GlRenderDevice::CreateBackend()
{
    m_window = GetMainWindow();
    if (!m_window)
        return DeviceCreateResult::NoApi;
    // Attributes affect only contexts created later, so they are set before SDL_GL_CreateContext.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
    m_context.reset(SDL_GL_CreateContext(m_window));
    if (!m_context)
        return DeviceCreateResult::NoDevice;
    // Comes after context creation, which is what loads the driver, and before any path that
    // releases the context.
    KeepGlDriversLoaded();
    // Vertex colours are fed as B, G, R, A bytes.
    const bool bgraColours = epoxy_gl_version() >= 32 ||
                             epoxy_has_gl_extension("GL_ARB_vertex_array_bgra") ||
                             epoxy_has_gl_extension("GL_EXT_vertex_array_bgra");
    // Version 2.1 is reported as 21, and the query needs a current context. Without BGRA arrays
    // glColorPointer would reject the vertex colours, so such a driver counts as no device.
    if (epoxy_gl_version() < 21 || !bgraColours) {
        ReleaseBackend();
        return DeviceCreateResult::NoDevice;
    }
    // Swaps do not wait for the display's refresh, so frame pacing has to come from the caller.
    SDL_GL_SetSwapInterval(0);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSize);
    // Rows are tightly packed. With GL's default alignment of 4, a row of three 16-bit pixels
    // would be read as 8 bytes instead of 6.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // These arrays stay enabled for the life of the context; DrawIndexed only sets their pointers.
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // Takes over the real drawable size as the back buffer. The result can be ignored because
    // every path returns true.
    ResetBackend();
    return DeviceCreateResult::Ok;
}

void GlRenderDevice::ReleaseBackend()
{
    m_context.reset();
    // Texture names end with the context, so the remembered one must not be used again.
    m_boundTexture = 0;
}

int GlRenderDevice::MaxTextureSize() const
{
    // A positive m_textureLimit can only lower the driver's value: against 4096, 1024 gives 1024
    // and 8192 gives 4096.
    return m_textureLimit > 0 ? std::min(m_textureLimit, m_maxTextureSize) : m_maxTextureSize;
}

PixelSize GlRenderDevice::DrawableSize() const
{
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

bool GlRenderDevice::NeedsReset()
{
    const PixelSize drawable = DrawableSize();
    const PixelSize backBuffer = GetBackBufferSize();
    // An empty drawable is not a reason to reset. Otherwise any difference is, so a window that
    // got another size than requested is picked up at the next Present.
    return drawable.width > 0 && drawable.height > 0 &&
           (drawable.width != backBuffer.width || drawable.height != backBuffer.height);
}

bool GlRenderDevice::ResetBackend()
{
    const PixelSize drawable = DrawableSize();
    // The drawable's size wins over the requested one, which also ends the mismatch NeedsReset
    // looks for.
    if (drawable.width > 0 && drawable.height > 0)
        SetBackBufferSize(drawable);
    return true;
}

void GlRenderDevice::SwapBuffers()
{
    // A swap of an offscreen (pbuffer) surface does nothing, not even the
    // implicit flush: without this the driver keeps every frame's client
    // vertex arrays queued and memory grows each frame.
    glFlush();
    SDL_GL_SwapWindow(m_window);
}

void GlRenderDevice::ApplyWindowStyle(bool fullScreen)
{
    SDL_SetWindowFullscreen(m_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen)
        SDL_SetWindowResizable(m_window, SDL_FALSE);
}

void GlRenderDevice::ApplyWindowPlacement(const WindowPlacement& placement)
{
    // Full screen covers the desktop by itself.
    if (GetDisplaySettings().fullScreen)
        return;
    SDL_SetWindowSize(m_window, placement.width, placement.height);
    SDL_SetWindowPosition(m_window, placement.x, placement.y);
}

void GlRenderDevice::SetFixedStates()
{
    // Wrapping returns to clamped, but the linear filter flag keeps its value.
    m_wrapU = false;
    m_wrapV = false;
    ApplySampler();
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
}

void GlRenderDevice::SetState(int index, bool on)
{
    switch (index) {
    case kStateLighting: SetCapability(GL_LIGHTING, on); break;
    case kStateDepthTest: SetCapability(GL_DEPTH_TEST, on); break;
    case kStateDepthWrite: glDepthMask(on ? GL_TRUE : GL_FALSE); break;
    case kStateAlphaBlend: SetCapability(GL_BLEND, on); break;
    // No reference value is ever set, so the test passes everything.
    case kStateAlphaTest: break;
    case kStateCulling: SetCapability(GL_CULL_FACE, on); break;
    case kStateScissor:
        // Remembered so that Clear can suspend the scissor test and restore it.
        m_scissor = on;
        SetCapability(GL_SCISSOR_TEST, on);
        break;
    default: break;
    }
}

void GlRenderDevice::EnableState(int index)
{
    SetState(index, true);
}

void GlRenderDevice::DisableState(int index)
{
    SetState(index, false);
}

void GlRenderDevice::ChangeSampler(int mask, bool set)
{
    // The mask is matched as a whole, not bit by bit; a combination without its own case changes
    // nothing.
    switch (mask) {
    case kSamplerWrapU: m_wrapU = set; break;
    case kSamplerWrapV: m_wrapV = set; break;
    case kSamplerWrap: m_wrapU = m_wrapV = set; break;
    case kSamplerLinear: m_linear = set; break;
    default: return;
    }
    ApplySampler();
}

void GlRenderDevice::SetSamplerFlags(int mask)
{
    ChangeSampler(mask, true);
}

void GlRenderDevice::ClearSamplerFlags(int mask)
{
    ChangeSampler(mask, false);
}

// GL keeps sampling parameters per texture, so the bound one gets them.
void GlRenderDevice::ApplySampler() const
{
    // With nothing bound the flags are only stored, and SetTexture applies them at the next bind.
    if (m_boundTexture == 0)
        return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, m_wrapU ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, m_wrapV ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_linear ? GL_LINEAR : GL_NEAREST);
    // A mipmap filter is chosen only for a texture that has levels, since GL treats one with
    // missing levels as incomplete.
    const GLint minFilter =
        m_linear ? (m_boundMipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR) : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
}

void GlRenderDevice::SetBlendMode(int mode)
{
    if (mode < 0 || mode >= kBlendModeCount)
        return;
    glBlendFunc(kBlendFactors[mode].source, kBlendFactors[mode].destination);
}

void GlRenderDevice::SetTexture(const Texture* texture, int stage)
{
    // Only stage 0 is ever combined.
    if (stage != 0)
        return;
    const DeviceTexture handle = texture ? texture->m_deviceTexture : 0;
    // Recorded before ApplySampler runs, which does nothing while this is 0.
    m_boundTexture = handle;
    if (handle == 0) {
        // A null record or a zero handle leaves the vertex colours to draw alone.
        glDisable(GL_TEXTURE_2D);
        return;
    }
    m_boundMipmapped = (texture->m_flags & kTextureMipmapped) != 0;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, handle);
    ApplySampler();
}

void GlRenderDevice::LoadModelView() const
{
    // A row-major matrix for row vectors has the memory layout of GL's
    // column-major one for column vectors: v x W x V becomes V' W' v.
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(m_view.Data());
    glMultMatrixf(m_world.Data());
}

void GlRenderDevice::SetWorldTransform(const Matrix4& matrix)
{
    // Both matrices are kept because GL stores only their product, which must be rebuilt when
    // either changes.
    m_world = matrix;
    LoadModelView();
}

void GlRenderDevice::SetViewTransform(const Matrix4& matrix)
{
    m_view = matrix;
    LoadModelView();
}

void GlRenderDevice::SetProjectionTransform(const Matrix4& matrix)
{
    // Depth 0..1 becomes GL's -1..1 (z' = 2z - w), so clipping is unchanged.
    Matrix4 projection = matrix;
    // For row vectors, column 2 produces z and column 3 produces w. With w = 1, depth 0 goes to
    // -1, 0.25 to -0.5 and 1 stays 1.
    for (int r = 0; r < 4; ++r)
        projection.At(r, 2) = 2.0f * matrix.At(r, 2) - matrix.At(r, 3);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection.Data());
}

void GlRenderDevice::SetViewport(int x, int y, int width, int height)
{
    // GL counts y from the bottom: in a buffer 600 high, y 100 with height 200 starts at 300.
    glViewport(x, GetBackBufferSize().height - y - height, width, height);
}

void GlRenderDevice::SetScissor(int x, int y, int width, int height)
{
    glScissor(x, y, width, height);
}

void GlRenderDevice::DrawIndexed(int primitiveType, int vertexCount, const QuadVertex* vertices,
                                 int indexCount, const uint16_t* indices)
{
    if (primitiveType != kPrimitiveTriangleList || vertexCount <= 0 || indexCount <= 0)
        return;
    constexpr GLsizei stride = sizeof(QuadVertex);
    // These are addresses in client memory, as is indices. That holds only while no buffer object
    // is bound; with one bound, GL would read them as offsets.
    glVertexPointer(3, GL_FLOAT, stride, &vertices->x);
    glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, stride, &vertices->colour);
    glTexCoordPointer(2, GL_FLOAT, stride, &vertices->u);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, indices);
}

void GlRenderDevice::Clear(uint32_t colour)
{
    // GL's clear obeys the scissor; the whole buffer is cleared.
    if (m_scissor)
        glDisable(GL_SCISSOR_TEST);
    // The colour is packed as alpha, red, green, blue from the top byte: 0x80FF0000 gives red 1.0
    // and alpha about 0.5.
    glClearColor(((colour >> 16) & 0xFF) / 255.0f, ((colour >> 8) & 0xFF) / 255.0f,
                 (colour & 0xFF) / 255.0f, (colour >> 24) / 255.0f);
    GLbitfield bits = GL_COLOR_BUFFER_BIT;
    if (GetDisplaySettings().depthBuffer)
        bits |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    glClear(bits);
    if (m_scissor)
        glEnable(GL_SCISSOR_TEST);
}

DeviceTexture GlRenderDevice::CreateBackendTexture(const Texture& texture,
                                                   const TextureLevel* levels, int levelCount)
{
    GlFormat format;
    if (!GlFormatOf(texture, format))
        return 0;
    // Drains errors left by earlier calls, so the check after the upload reports only this
    // texture's.
    while (glGetError() != GL_NO_ERROR) {}
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    for (int level = 0; level < levelCount; ++level)
        glTexImage2D(GL_TEXTURE_2D, level, format.internalFormat, levels[level].width,
                     levels[level].height, 0, format.format, format.type, levels[level].pixels);
    // GL otherwise expects levels down to 1x1. Naming the last one keeps a texture with a single
    // level complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levelCount - 1);
    const bool failed = glGetError() != GL_NO_ERROR;
    // Creation borrowed the binding point, so the texture SetTexture chose is put back whether or
    // not the upload failed.
    glBindTexture(GL_TEXTURE_2D, m_boundTexture);
    if (failed) {
        glDeleteTextures(1, &handle);
        return 0;
    }
    return handle;
}

void GlRenderDevice::ReleaseBackendTexture(DeviceTexture handle)
{
    glDeleteTextures(1, &handle);
    // GL drops the binding of a deleted texture by itself; the record follows, so that a reused
    // name is not mistaken for the bound one.
    if (handle == m_boundTexture) {
        m_boundTexture = 0;
        glDisable(GL_TEXTURE_2D);
    }
}

// Returns rows from the top, each pixel as 0xAARRGGBB. Without a context the pixels are all zero.
// Call it before the swap, after which the back buffer's contents are undefined.
std::vector<uint32_t> GlRenderDevice::ReadBack() const
{
    const PixelSize size = GetBackBufferSize();
    std::vector<uint32_t> pixels(static_cast<size_t>(size.width) * size.height);
    if (pixels.empty() || !m_context)
        return pixels;
    glReadPixels(0, 0, size.width, size.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 pixels.data());
    // GL reads the bottom row first.
    for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + static_cast<ptrdiff_t>(top) * size.width,
                         pixels.begin() + static_cast<ptrdiff_t>(top + 1) * size.width,
                         pixels.begin() + static_cast<ptrdiff_t>(bottom) * size.width);
    // The back buffer has no alpha channel.
    for (uint32_t& p : pixels)
        p |= 0xFF000000u;
    return pixels;
}
