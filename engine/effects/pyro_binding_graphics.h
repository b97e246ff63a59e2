#pragma once
// The particle kit's device on the game's Renderer and TextureManager.

#include <memory>
#include <vector>

#include "engine/effects/pyro_graphics.h"

struct Texture;
class CTexture;

// Maps a kit blend factor pair to a Renderer blend mode: (4, 5) alpha,
// (4, 1) additive by alpha, (1, 1) additive, anything else premultiplied.
int BlendModeOfFactors(int sourceFactor, int destFactor);

class CGraphics final : public IDevice
{
public:
    void SetBlend(int sourceFactor, int destFactor) override;
    std::unique_ptr<IVertexBuffer> CreateVertexBuffer(int vertexCount, int stride,
                                                      int formatCode) override;
    // Textures are named "_pyroTex0000", "_pyroTex0001", ... in the order made.
    std::unique_ptr<ITexture> CreateTexture(const CBitmap& bitmap) override;
    void SetTexture(int stage, ITexture* texture) override;
    // Queues at most 512 quads from the first one, within the buffer, in
    // the renderer's batch; a buffer of another stride than the renderer's
    // vertices draws nothing.
    void DrawQuads(IVertexBuffer& buffer, int firstQuad, int quadCount) override;
    using IDevice::DrawQuads;

    int GetBlendMode() const { return m_blendMode; }
    CTexture* GetCurrentTexture() const { return m_currentTexture; }

private:
    CTexture* m_currentTexture = nullptr;
    int m_blendMode = 0;
    int m_textureCounter = 0;
};

// A TextureManager texture, deleted with the wrapper.
class CTexture final : public ITexture
{
public:
    CTexture(CGraphics* device, Texture* texture) : m_device(device), m_texture(texture) {}
    ~CTexture() override;
    Texture* GetTexture() const { return m_texture; }

private:
    CGraphics* m_device;
    Texture* m_texture;
};

// count x stride bytes on the heap; the format code is not needed.
class CVertexBuffer final : public IVertexBuffer
{
public:
    CVertexBuffer(int vertexCount, int stride);
    int Lock() override { return 0; }
    int Unlock() override { return 0; }
    uint8_t* GetData() override { return m_data.data(); }
    size_t GetSize() const override { return m_data.size(); }
    int GetStride() const override { return m_stride; }

private:
    std::vector<uint8_t> m_data;
    int m_stride;
};
