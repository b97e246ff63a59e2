/*
 * Carries out the kit's drawing calls on the game's renderer and texture manager. SetBlend and
 * SetTexture just record state; DrawQuads hands it to the renderer with the vertices, so both must
 * be called before the draw they are meant for. Textures keep a pointer to their device and clear
 * themselves from it when destroyed, which requires the device to outlive them.
 */
#include "engine/effects/pyro_binding_graphics.h"

#include <algorithm>
#include <cstring>

#include "engine/effects/particle_library.h"
#include "engine/effects/pyro_semantics.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "engine/text/format.h"

int BlendModeOfFactors(int sourceFactor, int destFactor)
{
    if (sourceFactor == kBlendFactorSourceAlpha && destFactor == kBlendFactorInverseSourceAlpha)
        return kBlendAlpha;
    if (sourceFactor == kBlendFactorSourceAlpha && destFactor == kBlendFactorOne)
        return kBlendAdditiveAlpha;
    if (sourceFactor == kBlendFactorOne && destFactor == kBlendFactorOne)
        return kBlendAdditive;
    return kBlendPremultiplied;
}

void CGraphics::SetBlend(int sourceFactor, int destFactor)
{
    m_blendMode = BlendModeOfFactors(sourceFactor, destFactor);
}

std::unique_ptr<IVertexBuffer> CGraphics::CreateVertexBuffer(int vertexCount, int stride, int)
{
    // Both become size_t in CVertexBuffer, where a negative value would turn into a huge size.
    if (vertexCount <= 0 || stride <= 0)
        return nullptr;
    return std::make_unique<CVertexBuffer>(vertexCount, stride);
}

std::unique_ptr<ITexture> CGraphics::CreateTexture(const CBitmap& bitmap)
{
    if (!g_textureManager)
        return nullptr;
    std::string name;
    // The counter moves on even when creation fails, so one device does not try a name twice.
    FormatString(name, "_pyroTex%04d", m_textureCounter++);
    Texture* texture = g_textureManager->CreateFromPixels(
        name, bitmap.width, bitmap.height, kPixelFormatArgb, kTextureHasAlpha, bitmap.pixels);
    if (!texture)
        return nullptr;
    return std::make_unique<CTexture>(this, texture);
}

void CGraphics::SetTexture(int, ITexture* texture)
{
    // The cast is unchecked, so a texture passed here must be a CTexture or null.
    m_currentTexture = static_cast<CTexture*>(texture);
}

void CGraphics::DrawQuads(IVertexBuffer& buffer, int firstQuad, int quadCount)
{
    if (!g_renderer || buffer.GetStride() != static_cast<int>(sizeof(QuadVertex)) || firstQuad < 0)
        return;
    // Quads left from the first one on: 2048 vertices hold 512 quads, so a start at 500 leaves 12.
    // A start past the end gives a negative number, which the check on count rejects.
    const int available = buffer.GetVertexCount() / 4 - firstQuad;
    const int count = std::min({quadCount, kPyroBatchQuads, available});
    if (count <= 0)
        return;
    g_renderer->BindTexture(m_currentTexture ? m_currentTexture->GetTexture() : nullptr, 0);
    g_renderer->SetBlendMode(m_blendMode);
    // The buffer holds renderer vertices (its stride says so); they join the
    // batch, so emitters of one texture and blend share a draw call.
    const auto* vertices = reinterpret_cast<const QuadVertex*>(buffer.GetData());
    g_renderer->QueueVertices(vertices + static_cast<size_t>(firstQuad) * 4, count * 4);
}

CTexture::~CTexture()
{
    // Without this, the next DrawQuads would read a destroyed texture.
    if (m_device && m_device->GetCurrentTexture() == this)
        m_device->SetTexture(0, nullptr);
    if (g_textureManager)
        g_textureManager->DeleteTexture(m_texture);
}

CVertexBuffer::CVertexBuffer(int vertexCount, int stride)
    : m_data(static_cast<size_t>(vertexCount) * static_cast<size_t>(stride)), m_stride(stride)
{}
