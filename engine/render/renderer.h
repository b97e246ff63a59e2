#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/matrix4.h"
#include "engine/math/vectors.h"
#include "engine/platform/render_device_states.h"
#include "engine/platform/render_device_texture.h"
#include "engine/platform/render_device_vertex.h"
#include "engine/platform/virtual_screen_size.h"
#include "engine/render/rect.h"

class RenderDevice;
struct Shader;
struct Sprite;

// The quad batch: 512 quads of four corners each per draw call.
constexpr int kBatchQuads = 512;
constexpr int kBatchVertices = kBatchQuads * 4;
constexpr int kBatchIndices = kBatchQuads * 6;

// The 2D drawing service. Virtual units have their origin at the centre of
// the virtual screen, x to the right and y up. Quads are batched and drawn
// with one indexed call per flush; state changes flush only when they change
// something.
class Renderer
{
public:
    // On a GL device of its own.
    Renderer();
    // On the given device, which it owns.
    explicit Renderer(std::unique_ptr<RenderDevice> device);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Virtual screen.
    AspectMode ChooseAspectMode();
    void SetAspectMode(AspectMode mode) { m_aspectMode = mode; }
    AspectMode GetAspectMode() const { return m_aspectMode; }
    float GetWidth() const;
    float GetHeight() const;
    float GetHalfWidth() const { return GetWidth() / 2.0f; }
    // full: half the whole height; otherwise half the usable height
    // (at most 768).
    float GetHalfHeight(bool full) const;
    void GetDesktopSize(int& width, int& height) const;
    RenderDevice* GetDevice() const;
    const float* GetPixelOffset() const;
    bool SupportsNonPowerOfTwo() const;
    bool IsNativePixelFormat(int index) const;

    // Life cycle.
    bool Init(bool fullScreen, bool depthBuffer);
    // Takes effect at the next Present.
    void SetFullScreen(bool on);
    bool IsFullScreen() const { return m_fullScreen; }
    void ReleaseDevice();

    // Frame. A scene starts without the scissor test.
    void BeginScene();
    void EndScene();
    void Present();
    void Clear(uint32_t colour);

    // States; each flushes the batch before a real change.
    void EnableState(int index);
    void DisableState(int index);
    void SetSamplerFlags(int mask);
    void ClearSamplerFlags(int mask);
    void SetBlendMode(int mode);
    // A null texture unbinds the stage.
    void BindTexture(Texture* texture, int stage);
    void SetShader(Shader* shader);
    // Everything is drawn with the fixed-function states: no shader is made.
    Shader* CreateShader(const void* vertexData, const void* pixelData);
    void ReleaseShader(Shader* shader);
    void SetWorldTransform(const Matrix4& matrix);
    void SetViewTransform(const Matrix4& matrix);
    void SetProjectionTransform(const Matrix4& matrix);
    void SetDefaultTransforms();
    // Virtual units from the top-left corner of the virtual screen, y down.
    void SetScissorRect(int x, int y, int width, int height);

    // Drawing.
    void DrawQuad(const Rect& rect, const Rect& uv, uint32_t colour);
    // The image turned a quarter: UVs (u1, v1), (u1, v2), (u2, v2), (u2, v1).
    void DrawQuadRotatedUV(const Rect& rect, const Rect& uv, uint32_t colour);
    // rect from the top-left corner of the usable area, y down; y1 stays the
    // top edge.
    void DrawQuadFromTopLeft(const Rect& rect, const Rect& uv, uint32_t colour);
    void DrawQuadCorners(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4,
                         const Rect& uv, uint32_t colour);
    // first colour on the y1 edge, second on the y2 edge.
    void DrawGradientQuad(const Rect& rect, uint32_t first, uint32_t second);
    // Draws what is queued; returns the number of triangles drawn.
    int Flush();
    // Flushes and returns the vertex array for callers that write up to
    // kBatchVertices corners themselves and then call DrawVertices.
    QuadVertex* GetBatchVertices();
    // Counts above the batch size are clamped to it.
    void DrawVertices(int vertexCount, int indexCount, int primitiveType);
    // Appends whole quads (four corners each, in DrawQuadCorners order) to
    // the batch, so they join the quads drawn before them with the same
    // states; a trailing partial quad is dropped.
    void QueueVertices(const QuadVertex* corners, int count);
    // The bound composite texture: the centre picture, plus the side strips
    // in modes 1-4.
    void DrawCompositeBackground(uint32_t colour);
    // The bands above and below the usable area; mode 4 only.
    void DrawScreenFrame();
    DeviceTexture CreateTexture(Texture& texture, const uint8_t* pixels);
    void ReleaseTexture(Texture& texture);
    void ResetDeviceState();

    // Counters of the current frame, cleared by Present.
    int GetTriangleCount() const { return m_triangles; }
    int GetDrawCallCount() const { return m_drawCalls; }
    // The draw calls of the frame that Present showed last.
    int GetPresentedDrawCallCount() const { return m_presentedDrawCalls; }

private:
    void SetState(int index, bool on);
    // Queues four corners with their UVs (u, v per corner), the first colour
    // on the first two corners; a full batch is drawn. Nothing before the
    // batch exists.
    void QueueQuad(const std::array<Vec3, 4>& corners, const std::array<float, 8>& uv,
                   uint32_t firstColour, uint32_t secondColour);
    void UpdateDeviceSettings();
    // Unbinds on the device too, so the cache and the device agree.
    void UnbindAll();

    std::unique_ptr<RenderDevice> m_device;

    bool m_fullScreen = false;
    bool m_depthBuffer = false;
    AspectMode m_aspectMode = kAspect4x3;
    int m_blendMode = kBlendUnknown;
    int m_states[kRenderStateCount];
    int m_samplerFlags = 0;
    Texture* m_boundTextures[kTextureStageCount] = {};
    Shader* m_shader = nullptr;
    // The screen frame's sprite, once found.
    Sprite* m_frameSprite = nullptr;
    int m_triangles = 0;
    int m_drawCalls = 0;
    int m_presentedDrawCalls = 0;

    std::vector<QuadVertex> m_vertices;
    std::vector<uint16_t> m_indices;
    int m_queuedVertices = 0;
};

extern Renderer* g_renderer;

// Creates the renderer when g_renderer is null, on a GL device or on the
// given one (dropped when the renderer exists already).
void CreateRenderer();
void CreateRenderer(std::unique_ptr<RenderDevice> device);
