#pragma once
// The drawing device the particle kit draws through, and the buffers and
// textures it makes. Vertices are the renderer's 24-byte quad vertices.

#include <cstddef>
#include <cstdint>
#include <memory>

// A vertex buffer in memory.
class IVertexBuffer
{
public:
    virtual ~IVertexBuffer() = default;
    // Open and close access; 0 on success.
    virtual int Lock() = 0;
    virtual int Unlock() = 0;
    virtual uint8_t* GetData() = 0;
    virtual size_t GetSize() const = 0;
    virtual int GetStride() const = 0;
    int GetVertexCount() const
    {
        return GetStride() > 0 ? static_cast<int>(GetSize() / GetStride()) : 0;
    }
};

// The second form: a buffer written through Write.
class IVertexBuffer2
{
public:
    virtual ~IVertexBuffer2() = default;
    // Copies size bytes to the byte offset; non-zero when the range does not
    // fit or access fails.
    virtual int Write(const void* source, size_t offset, size_t size) = 0;
    virtual IVertexBuffer& GetBuffer() = 0;
};

// Wraps a first-form buffer (owned).
class CVertexBuffer2Adaptor final : public IVertexBuffer2
{
public:
    explicit CVertexBuffer2Adaptor(std::unique_ptr<IVertexBuffer> buffer)
        : m_buffer(std::move(buffer))
    {}
    int Write(const void* source, size_t offset, size_t size) override;
    IVertexBuffer& GetBuffer() override { return *m_buffer; }

private:
    std::unique_ptr<IVertexBuffer> m_buffer;
};

class ITexture
{
public:
    virtual ~ITexture() = default;
};

// Decoded pixels handed to the device: four bytes R, G, B, A per pixel,
// rows top first. The fourth value is kept, not used.
struct CBitmap
{
    const uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int fourth = 0;
};

// Blend factor pairs the kit sets (codes in pyro_semantics.h) and the draw
// calls it makes.
class IDevice
{
public:
    virtual ~IDevice() = default;
    virtual void SetBlend(int sourceFactor, int destFactor) = 0;
    // Null on failure.
    virtual std::unique_ptr<IVertexBuffer> CreateVertexBuffer(int vertexCount, int stride,
                                                              int formatCode) = 0;
    // A first-form buffer wrapped in the adaptor.
    std::unique_ptr<IVertexBuffer2> CreateVertexBuffer2(int vertexCount, int stride,
                                                        int formatCode);
    virtual std::unique_ptr<ITexture> CreateTexture(const CBitmap& bitmap) = 0;
    // The stage is ignored; null draws untextured.
    virtual void SetTexture(int stage, ITexture* texture) = 0;
    virtual void DrawQuads(IVertexBuffer& buffer, int firstQuad, int quadCount) = 0;
    void DrawQuads(IVertexBuffer2& buffer, int firstQuad, int quadCount)
    {
        DrawQuads(buffer.GetBuffer(), firstQuad, quadCount);
    }
};
