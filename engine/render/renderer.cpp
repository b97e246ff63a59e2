/*
 * Collects quads in one vertex array and hands them to the RenderDevice in single indexed draws.
 * The quad methods go through QueueQuad, and Flush empties the queue when it is full, before state
 * changes and at the end of a scene. Cached states, sampler flags, blend mode and texture bindings
 * filter out redundant device calls; ResetDeviceState brings cache and device back into step. Init
 * comes first, because the batch arrays are built there and quads drawn without them are ignored.
 * A frame then runs through BeginScene, the draws, EndScene and Present.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/platform/render_device.h"
#include "engine/platform/render_device_gl.h"
#include "engine/render/scissor_rect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_registry.h"
#include "engine/render/texture_manager.h"

Renderer* g_renderer = nullptr;

namespace {

// Layouts are made for a usable height of at most the base screen's.
constexpr float kUsableHeight = kBaseScreenHeight;
// The view shifts z by this much, which puts z 0 about midway between the near and far values 1
// and 300.
constexpr float kViewDepth = 150.0f;
constexpr float kNearZ = 1.0f;
constexpr float kFarZ = 300.0f;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

constexpr char kFrameSpriteName[] = "scrframe";
// The frame tiles when no sprite is there.
constexpr float kFrameTileWidth = 800.0f;
constexpr float kFrameTileHeight = 16.0f;

// (x1, y1), (x2, y1), (x2, y2), (x1, y2) at z 0.
std::array<Vec3, 4> Corners(const Rect& r)
{
    return {{{r.x1, r.y1, 0.0f}, {r.x2, r.y1, 0.0f}, {r.x2, r.y2, 0.0f}, {r.x1, r.y2, 0.0f}}};
}

} // namespace

Renderer::Renderer() : Renderer(std::make_unique<GlRenderDevice>()) {}

Renderer::Renderer(std::unique_ptr<RenderDevice> device) : m_device(std::move(device))
{
    // A new renderer takes over the global even if one is set, which is why the destructor clears
    // it only when it still points to itself.
    g_renderer = this;
    // -1 equals neither 0 nor 1, so the first SetState of an index always reaches the device.
    std::fill(std::begin(m_states), std::end(m_states), -1);
    m_device->SetResetHandlers(
        [] {
            if (g_textureManager)
                g_textureManager->ReleaseRenderTargets();
        },
        [this] {
            // The device state is restored before the render targets are created again.
            ResetDeviceState();
            if (g_textureManager)
                g_textureManager->RecreateRenderTargets();
        });
}

Renderer::~Renderer()
{
    if (g_renderer == this)
        g_renderer = nullptr;
}

void CreateRenderer()
{
    // The constructor stores the object in g_renderer, so the result of new is not lost.
    if (!g_renderer)
        new Renderer();
}

void CreateRenderer(std::unique_ptr<RenderDevice> device)
{
    if (!g_renderer)
        new Renderer(std::move(device));
}

AspectMode Renderer::ChooseAspectMode()
{
    const PixelSize desktop = m_device->GetDesktopSize();
    // Only recorded here; the device learns the new size at the next UpdateDeviceSettings, from
    // Init or a real change in SetFullScreen.
    m_aspectMode = AspectModeForDesktop(desktop.width, desktop.height);
    return m_aspectMode;
}

float Renderer::GetWidth() const
{
    return AspectModeWidth(m_aspectMode);
}

float Renderer::GetHeight() const
{
    return AspectModeHeight(m_aspectMode);
}

float Renderer::GetHalfHeight(bool full) const
{
    // With a height of 800, full gives 400 and the usable half is 384.
    return full ? GetHeight() / 2.0f : std::min(GetHeight(), kUsableHeight) / 2.0f;
}

void Renderer::GetDesktopSize(int& width, int& height) const
{
    const PixelSize desktop = m_device->GetDesktopSize();
    width = desktop.width;
    height = desktop.height;
}

RenderDevice* Renderer::GetDevice() const
{
    return m_device.get();
}

const float* Renderer::GetPixelOffset() const
{
    return m_device->GetPixelOffset();
}

bool Renderer::SupportsNonPowerOfTwo() const
{
    return m_device->SupportsNonPowerOfTwo();
}

bool Renderer::IsNativePixelFormat(int index) const
{
    return m_device->IsNativePixelFormat(index);
}

// Passes the settings on without applying them: Init follows with CreateDevice, SetFullScreen with
// RequestReset.
void Renderer::UpdateDeviceSettings()
{
    m_device->SetDisplaySettings(
        {m_fullScreen, m_depthBuffer, static_cast<int>(GetWidth()), static_cast<int>(GetHeight())});
}

bool Renderer::Init(bool fullScreen, bool depthBuffer)
{
    m_fullScreen = fullScreen;
    m_depthBuffer = depthBuffer;
    UpdateDeviceSettings();
    if (!m_device->CreateDevice())
        return false;
    // On the first run this also builds the batch arrays, so drawing works from here on.
    ResetDeviceState();
    return true;
}

void Renderer::SetFullScreen(bool on)
{
    if (on == m_fullScreen)
        return;
    m_fullScreen = on;
    UpdateDeviceSettings();
    m_device->RequestReset();
}

void Renderer::ReleaseDevice()
{
    // Empty arrays make later draws do nothing until ResetDeviceState builds them again. Quads
    // still queued are dropped, not drawn.
    m_vertices = {};
    m_indices = {};
    m_queuedVertices = 0;
    std::fill(std::begin(m_boundTextures), std::end(m_boundTextures), nullptr);
    m_device->Release();
}

void Renderer::BeginScene()
{
    // Quads left over from before are flushed by this call or by the first transform below, so
    // they still get the old transforms.
    DisableState(kStateScissor);
    SetDefaultTransforms();
    m_device->BeginScene();
}

void Renderer::EndScene()
{
    // The last, partly filled batch has to go out while the device's scene is still open.
    Flush();
    m_device->EndScene();
    // After a reset the cached values may no longer match the device, so everything is set again.
    if (m_device->TakeResetFlag())
        ResetDeviceState();
}

void Renderer::Present()
{
    m_presentedDrawCalls = m_drawCalls;
    m_triangles = 0;
    m_drawCalls = 0;
    m_device->Present();
}

void Renderer::Clear(uint32_t colour)
{
    m_device->Clear(colour);
}

void Renderer::SetState(int index, bool on)
{
    if (index < 0 || index >= kRenderStateCount)
        return;
    const int value = on ? 1 : 0;
    // An equal value returns without a flush, so a redundant call does not split the batch.
    if (m_states[index] == value)
        return;
    // The queued quads were meant for the old state and must be drawn before it changes.
    Flush();
    m_states[index] = value;
    if (on)
        m_device->EnableState(index);
    else
        m_device->DisableState(index);
}

void Renderer::EnableState(int index)
{
    SetState(index, true);
}

void Renderer::DisableState(int index)
{
    SetState(index, false);
}

void Renderer::SetSamplerFlags(int mask)
{
    // Returns only if all bits of the mask are set already. With flags 1 and mask 3 the device
    // gets the whole mask, bit 1 included.
    if ((m_samplerFlags & mask) == mask)
        return;
    Flush();
    m_samplerFlags |= mask;
    m_device->SetSamplerFlags(mask);
}

void Renderer::ClearSamplerFlags(int mask)
{
    // Here one set bit is enough to go on: flags 1 and mask 3 leave 0.
    if ((m_samplerFlags & mask) == 0)
        return;
    Flush();
    m_samplerFlags &= ~mask;
    m_device->ClearSamplerFlags(mask);
}

void Renderer::SetBlendMode(int mode)
{
    if (mode == m_blendMode)
        return;
    Flush();
    m_blendMode = mode;
    m_device->SetBlendMode(mode);
}

void Renderer::BindTexture(Texture* texture, int stage)
{
    // The cache compares record pointers, not device handles. A bound record that gets a new
    // handle must therefore be unbound first, as CreateTexture does for stage 0.
    if (stage < 0 || stage >= kTextureStageCount || m_boundTextures[stage] == texture)
        return;
    Flush();
    // The reload has to come before SetTexture, so that the device is handed the reloaded record.
    if (texture && (texture->m_flags & kTextureReleased) && g_textureManager)
        g_textureManager->Reload(texture);
    m_device->SetTexture(texture, stage);
    m_boundTextures[stage] = texture;
}

void Renderer::SetShader(Shader* shader)
{
    m_shader = shader;
}

Shader* Renderer::CreateShader(const void*, const void*)
{
    Flush();
    return nullptr;
}

void Renderer::ReleaseShader(Shader*)
{
    Flush();
}

void Renderer::SetWorldTransform(const Matrix4& matrix)
{
    // Transforms are not cached, so each call flushes even if the matrix is the same. Changing one
    // for every quad costs a draw call per quad.
    Flush();
    m_device->SetWorldTransform(matrix);
}

void Renderer::SetViewTransform(const Matrix4& matrix)
{
    Flush();
    m_device->SetViewTransform(matrix);
}

void Renderer::SetProjectionTransform(const Matrix4& matrix)
{
    Flush();
    m_device->SetProjectionTransform(matrix);
}

void Renderer::SetDefaultTransforms()
{
    const float* offset = GetPixelOffset();
    Matrix4 view = Matrix4::Identity();
    // The device's pixel offset goes into the view, so it shifts everything drawn with the default
    // transforms.
    view.Translate(offset[0], offset[1], kViewDepth);
    SetViewTransform(view);
    Matrix4 projection;
    projection.SetOrthographic(GetWidth(), GetHeight(), kNearZ, kFarZ);
    SetProjectionTransform(projection);
    SetWorldTransform(Matrix4::Identity());
}

void Renderer::SetScissorRect(int x, int y, int width, int height)
{
    Flush();
    // The conversion also turns y upside down, as the device counts from the bottom. With 768
    // virtual units on 1536 pixels, y 0 and height 100 become 200 rows starting at 1336.
    const DeviceScissor s = ScissorToDevice(x, y, width, height, GetWidth(), GetHeight(),
                                            m_device->GetBackBufferSize());
    m_device->SetScissor(s.x, s.y, s.width, s.height);
}

void Renderer::QueueQuad(const std::array<Vec3, 4>& corners, const std::array<float, 8>& uv,
                         uint32_t firstColour, uint32_t secondColour)
{
    if (m_vertices.empty())
        return;
    // There is always room for four more: the queue grows by whole quads, kBatchVertices is a
    // multiple of four, and a full batch is flushed at once.
    QuadVertex* q = m_vertices.data() + m_queuedVertices;
    for (int i = 0; i < 4; ++i) {
        q[i].x = corners[i].x;
        q[i].y = corners[i].y;
        q[i].z = corners[i].z;
        q[i].colour = i < 2 ? firstColour : secondColour;
        q[i].u = uv[2 * i];
        q[i].v = uv[2 * i + 1];
    }
    m_queuedVertices += 4;
    if (m_queuedVertices >= kBatchVertices)
        Flush();
}

void Renderer::DrawQuad(const Rect& rect, const Rect& uv, uint32_t colour)
{
    // The UV pairs follow the order of Corners: (x1, y1), (x2, y1), (x2, y2), (x1, y2).
    QueueQuad(Corners(rect), {uv.x1, uv.y1, uv.x2, uv.y1, uv.x2, uv.y2, uv.x1, uv.y2}, colour,
              colour);
}

void Renderer::DrawQuadRotatedUV(const Rect& rect, const Rect& uv, uint32_t colour)
{
    QueueQuad(Corners(rect), {uv.x1, uv.y1, uv.x1, uv.y2, uv.x2, uv.y2, uv.x2, uv.y1}, colour,
              colour);
}

void Renderer::DrawQuadFromTopLeft(const Rect& rect, const Rect& uv, uint32_t colour)
{
    const float halfW = std::fabs(rect.x2 - rect.x1) / 2.0f;
    const float halfH = std::fabs(rect.y2 - rect.y1) / 2.0f;
    // Moves the origin from the top-left corner to the centre and turns y up. On a 1024 by 768
    // screen, (0, 0) to (100, 50) gets the centre (-462, 359) and covers x -512 to -412 and y 384
    // down to 334. The halves are absolute, so the quad extends right and down from (x1, y1) even
    // if the corners are swapped.
    const float centreX = rect.x1 + halfW - GetHalfWidth();
    const float centreY = GetHalfHeight(false) - halfH - rect.y1;
    // The y1 edge stays on top.
    DrawQuad({centreX - halfW, centreY + halfH, centreX + halfW, centreY - halfH}, uv, colour);
}

void Renderer::DrawQuadCorners(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4,
                               const Rect& uv, uint32_t colour)
{
    QueueQuad({{p1, p2, p3, p4}}, {uv.x1, uv.y1, uv.x2, uv.y1, uv.x2, uv.y2, uv.x1, uv.y2}, colour,
              colour);
}

void Renderer::DrawGradientQuad(const Rect& rect, uint32_t first, uint32_t second)
{
    QueueQuad(Corners(rect), {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f}, first, second);
}

int Renderer::Flush()
{
    if (m_queuedVertices == 0)
        return 0;
    // Four vertices make two triangles: a full batch of 2048 vertices gives 1024 triangles and
    // 3072 indices.
    const int triangles = m_queuedVertices / 2;
    m_device->DrawIndexed(kPrimitiveTriangleList, m_queuedVertices, m_vertices.data(),
                          triangles * 3, m_indices.data());
    m_triangles += triangles;
    m_drawCalls += 1;
    m_queuedVertices = 0;
    return triangles;
}

QuadVertex* Renderer::GetBatchVertices()
{
    // Callers write from the start of the same array the queue uses, so waiting quads must be
    // drawn first.
    Flush();
    return m_vertices.empty() ? nullptr : m_vertices.data();
}

void Renderer::DrawVertices(int vertexCount, int indexCount, int primitiveType)
{
    // Nothing may be queued between GetBatchVertices and this call, because it would overwrite the
    // caller's vertices.
    Flush();
    vertexCount = std::clamp(vertexCount, 0, kBatchVertices);
    // Rounded down to whole triples, so 10 becomes 9. The indices are the fixed quad pattern, so a
    // triangle list needs its vertices in groups of four and six indices per quad.
    indexCount = std::clamp(indexCount, 0, kBatchIndices) / 3 * 3;
    if (m_vertices.empty() || vertexCount == 0 || indexCount == 0)
        return;
    m_device->DrawIndexed(primitiveType, vertexCount, m_vertices.data(), indexCount,
                          m_indices.data());
    m_triangles += indexCount / 3;
    m_drawCalls += 1;
}

void Renderer::QueueVertices(const QuadVertex* corners, int count)
{
    if (m_vertices.empty() || !corners)
        return;
    count -= count % 4;
    while (count > 0) {
        // A long run is split over batches: with 2040 vertices queued and 16 coming, 8 fill the
        // batch, it is drawn, and the other 8 start the next one.
        const int room = kBatchVertices - m_queuedVertices;
        const int n = std::min(count, room);
        std::copy_n(corners, n, m_vertices.data() + m_queuedVertices);
        m_queuedVertices += n;
        corners += n;
        count -= n;
        if (m_queuedVertices >= kBatchVertices)
            Flush();
    }
}

void Renderer::DrawCompositeBackground(uint32_t colour)
{
    // The picture takes the middle three quarters of the texture's height; the eighths above and
    // below it hold the side strips.
    const Rect centreUV{0.0f, 0.125f, 1.0f, 0.875f};
    if (m_aspectMode == kAspect4x3) {
        DrawQuadFromTopLeft({0.0f, 0.0f, kBaseScreenWidth, kBaseScreenHeight}, centreUV, colour);
        return;
    }
    constexpr float w = kBaseHalfWidth;
    constexpr float h = kBaseHalfHeight;
    // The side strips reach the edges of the 1280-unit wide screens.
    constexpr float edge = 640.0f;
    DrawQuad({-w, h, w, -h}, centreUV, colour);
    // The strips lie on their side in the texture, so the rotated UVs stand them up: u runs from 0
    // at the bottom of the screen to 0.75 at the top, and v runs across the strip. This one is the
    // right strip, from the first eighth.
    DrawQuadRotatedUV({w, -h, edge, h}, {0.0f, 0.0f, 0.75f, 0.125f}, colour);
    // The left strip comes from the last eighth, with v 1 touching the centre picture.
    DrawQuadRotatedUV({-edge, -h, -w, h}, {0.0f, 0.875f, 0.75f, 1.0f}, colour);
}

void Renderer::DrawScreenFrame()
{
    if (m_aspectMode != kAspect16x10)
        return;
    if (!m_frameSprite && g_spriteRegistry)
        m_frameSprite = g_spriteRegistry->Get(kFrameSpriteName);
    float tileWidth = kFrameTileWidth;
    float tileHeight = kFrameTileHeight;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    // A sprite without a size would tile endlessly; it draws the plain frame.
    const Sprite* sprite = m_frameSprite;
    if (sprite && sprite->m_width > 0.0f && sprite->m_height > 0.0f) {
        tileWidth = sprite->m_width;
        tileHeight = sprite->m_height;
        uv = {sprite->m_u1, sprite->m_v1, sprite->m_u2, sprite->m_v2};
        BindTexture(sprite->m_texture, 0);
    } else {
        BindTexture(nullptr, 0);
    }
    const float halfWidth = GetHalfWidth();
    const float halfHeight = GetHalfHeight(true);
    // Tiles are centred on multiples of their width from the left edge, so the first is half
    // outside and one more is needed on the right. A width of 1280 with 800-unit tiles gives 2 + 1
    // = 3, centred at -640, 160 and 960.
    const int tiles = static_cast<int>(std::ceil(GetWidth() / tileWidth)) + 1;
    for (int i = 0; i < tiles; ++i) {
        const float centre = static_cast<float>(i) * tileWidth - halfWidth;
        const float left = centre - tileWidth / 2.0f;
        const float right = centre + tileWidth / 2.0f;
        // v1 on the top edge in both rows.
        DrawQuad({left, halfHeight, right, halfHeight - tileHeight}, uv, kOpaqueWhite);
        DrawQuad({left, -halfHeight + tileHeight, right, -halfHeight}, uv, kOpaqueWhite);
    }
}

DeviceTexture Renderer::CreateTexture(Texture& texture, const uint8_t* pixels)
{
    // Queued quads may use the texture whose handle is about to be replaced, so they are drawn
    // first.
    Flush();
    // The device keeps its binding; the bound record's old handle goes.
    if (m_boundTextures[0] == &texture)
        UnbindAll();
    return m_device->CreateTexture(texture, pixels);
}

void Renderer::ReleaseTexture(Texture& texture)
{
    // Quads that still use the texture have to be drawn before its device copy goes.
    Flush();
    m_device->ReleaseTexture(texture);
    texture.m_deviceTexture = 0;
}

// Only stage 0 is ever bound on the device.
void Renderer::UnbindAll()
{
    m_device->SetTexture(nullptr, 0);
    std::fill(std::begin(m_boundTextures), std::end(m_boundTextures), nullptr);
}

void Renderer::ResetDeviceState()
{
    // The arrays survive a device reset, and so do queued quads; the first setter below that
    // flushes draws them.
    if (m_vertices.empty()) {
        m_vertices.assign(kBatchVertices, QuadVertex{});
        m_indices.resize(kBatchIndices);
        for (int q = 0; q < kBatchQuads; ++q) {
            const uint16_t first = static_cast<uint16_t>(4 * q);
            // Both triangles share the diagonal from corner 0 to corner 2. Quad 1 gets 4, 6, 7, 4,
            // 5, 6; the highest index, 2047, fits into 16 bits.
            const uint16_t corners[6] = {0, 2, 3, 0, 1, 2};
            for (int k = 0; k < 6; ++k)
                m_indices[6 * q + k] = static_cast<uint16_t>(first + corners[k]);
        }
        m_queuedVertices = 0;
    }
    m_device->SetFixedStates();

    // The cache is forgotten before the setters below run; otherwise they would take old values
    // for current ones and skip the device.
    m_blendMode = kBlendUnknown;
    std::fill(std::begin(m_states), std::end(m_states), -1);
    m_samplerFlags = 0;
    UnbindAll();
    m_shader = nullptr;

    m_states[kStateLighting] = 0;
    m_device->DisableState(kStateLighting);
    DisableState(kStateDepthTest);
    DisableState(kStateDepthWrite);
    EnableState(kStateAlphaBlend);
    DisableState(kStateCulling);
    SetSamplerFlags(kSamplerLinear);

    Flush();
    const PixelSize backBuffer = m_device->GetBackBufferSize();
    // The viewport is in back buffer pixels and covers all of it; the projection maps the virtual
    // units onto it.
    m_device->SetViewport(0, 0, backBuffer.width, backBuffer.height);

    SetDefaultTransforms();
    SetBlendMode(kBlendAlpha);
}
